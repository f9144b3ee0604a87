#pragma once

#include "helper_global.h"

#include <QList>
#include <QString>

class QSqlDatabase;

// Indexes that the statements of the documents need beyond those of the
// schema. They are made whenever a user's database is opened, each with
// "CREATE INDEX IF NOT EXISTS", so they take no upgrade step and leave the
// schema version that the upgrades record as it is; an index that some
// other part needs joins the list with one line.
class HELPER_EXPORT DatabaseIndexes
{
public:
    // One index: its name (prefix "i__", as the schema names its own), its
    // table and its column list.
    struct Index
    {
        const char *name;
        const char *table;
        const char *columns;
    };

    // Every index of the list.
    static const QList<Index> &indexes();
    // The statement that makes the index when it is missing.
    static QString statement(const Index &index);
    // Makes every index of the list that the database lacks. A failure (a
    // read-only file, say) goes to the debug log and the rest are still
    // made; false when any failed.
    static bool create(const QSqlDatabase &database);
};
