#pragma once

#include "helper_global.h"

#include <QString>

class QSqlDatabase;

// SQLite's quick check of a database: every page of every table and index is
// read and its structure checked; nothing is written. The main program runs
// it on a user's database when it opens it, the backup program on every
// database it exports.
class HELPER_EXPORT QuickCheck
{
public:
    // The problems the check finds through the open connection, one per
    // line; the driver's text when the check could not run or stopped on the
    // way, with SQLite's primary result code in `failure` (when given; 0
    // when the check ran through): SQLITE_BUSY where another program holds
    // the database, which says nothing of damage. An empty text when the
    // database is sound. Given a table, the check reads that table and its
    // indexes only.
    static QString problems(const QSqlDatabase &database, int *failure = nullptr,
                            const QString &table = QString());
};
