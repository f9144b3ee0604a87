#pragma once

#include <QString>
#include <QStringList>

// A database as a stop of the process that wrote it leaves it, with the file
// SQLite keeps beside it, and what SQLite makes of such a file. Only QtSql:
// the backup program's tests use it over their own copy of the core.
class StoppedDatabase
{
public:
    enum class Leftover {
        // A rollback journal of a change cut short: the change spilled into
        // the file, the journal holds what it overwrote.
        HotJournal,
        // A write-ahead log whose committed rows are not in the file yet.
        Log,
    };

    // Runs the statements on the database at the path and leaves it as a
    // stop would: with a hot journal they are begun and not committed (the
    // committed rows are those before), with a log they are committed into
    // the log alone. False when the leftover could not be made.
    static bool stop(const QString &path, Leftover leftover, const QStringList &statements);

    // SQLite's integrity check of the database file (opened with whatever
    // lies beside it): "ok" or its problems.
    static QString integrity(const QString &path);
    // The rows of the table, or -1 when it cannot be read.
    static int rows(const QString &path, const QString &table);
};
