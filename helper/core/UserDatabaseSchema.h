#pragma once

#include "helper_global.h"

#include <QString>
#include <QStringList>

class QSqlDatabase;

// What makes a file a user database of this program: it holds the program's
// main tables and, in table `details`, a version (a file from before
// `details` has none and counts as version 5.0.0). The main program refuses
// to open any other file, the import to take it from an archive.
class HELPER_EXPORT UserDatabaseSchema
{
public:
    // Why the open connection is not a user database of this program, in
    // words for the user; an empty text when it is one. Only reads. Where
    // the file could not be read, `failure` (when given) takes SQLite's
    // primary result code, which tells a file another program holds
    // (SQLITE_BUSY) from a damaged one (SQLITE_CORRUPT) and from one that is
    // no database (SQLITE_NOTADB); 0 otherwise.
    static QString problems(const QSqlDatabase &database, int *failure = nullptr);
    // The same for a file, opened read-only on a connection of its own.
    static QString fileProblems(const QString &path);
    // The same for a file that may be no sound SQLite database: one SQLite
    // cannot read or whose quick check finds problems is unreadable(). The
    // one check of the backup's export (its snapshot) and import (each
    // staged record) alike: a sound SQLite file of another program, or
    // SQLite's empty database, is no user database.
    static QString checkedFileProblems(const QString &path);
    // The words for a file SQLite cannot open or read as a database (SQLite's
    // own text goes to the debug log).
    static QString unreadable();
    // The words for a file SQLite could not read with SQLite's primary
    // result code: held by another program, damaged, no database, or
    // unreadable(); the code goes to `failure` when given.
    static QString unreadable(int code, int *failure = nullptr);
    // The tables every user database of the program holds since its oldest
    // version.
    static QStringList mainTables();
    // The least a database must hold to be taken for a user database of the
    // program at the given version: its main tables (each with a key alone)
    // and `details` with the version; for tests and benchmarks.
    static QStringList leastStatements(const QString &version);
    // The stored schema version; "5.0.0" for a database without `details`,
    // an empty text when it cannot be read, with SQLite's primary result
    // code in `failure` (when given) where a statement failed.
    static QString storedVersion(const QSqlDatabase &database, int *failure = nullptr);
};
