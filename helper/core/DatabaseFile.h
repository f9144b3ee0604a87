#pragma once

#include "helper_global.h"

#include "FileCopy.h"

#include <QString>
#include <QStringList>

#include <functional>

// A user's SQLite database as files: the database itself and the files
// SQLite keeps beside it under the same name with a suffix. A rollback
// journal ("-journal") left by a stop in the middle of a change holds the
// pages the database needs back; a write-ahead log ("-wal") holds committed
// pages that are not in the database file yet. Moved or copied alone, a
// database with either loses data or is corrupt, so whatever moves or copies
// a database goes through here:
//
//   settle()     lets SQLite put the database in order, so that its file
//                alone holds every committed row: opening it rolls a hot
//                journal back, a checkpoint folds the log in;
//   remove()     removes it with the files left beside it.
//
// Of a database that is a symbolic link SQLite keeps those files beside the
// file the link points to: they are read there, and stay with that file.
class HELPER_EXPORT DatabaseFile
{
public:
    // The suffixes of the files SQLite keeps beside a database, the journal
    // and the log first; the log's index ("-shm") is rebuilt from the log.
    static QStringList companionSuffixes();
    // True when the name is a companion's: it ends with one of the suffixes.
    static bool isCompanionName(const QString &path);
    // Removes the file at the path (a link itself, not the file it points
    // to) and the companions beside it.
    static void remove(const QString &path);
    // True when a journal or a log with contents lies beside the database
    // (beside the file a symbolic link points to): its file alone may not
    // hold every committed row.
    static bool hasPendingChanges(const QString &path);

    // Opens the database as SQLite does for any reader and folds a log into
    // it, so that its file alone holds every committed row. True when no
    // journal or log with contents is left beside it; a file that is not an
    // SQLite database is left as it was (false when a companion lies beside
    // it). Runs in the calling thread on a connection of its own.
    static bool settle(const QString &path);

    // Copies a database to a new file at the target, which must not exist,
    // with every committed row: the source is settled first; a journal or
    // log it keeps all the same is copied beside the copy and the copy is
    // settled in its place. The result's checksum is the copy's. A copy that
    // is not whole is removed with its companions. The progress is told the
    // bytes of the database written.
    static FileCopy::Result copy(const QString &source, const QString &target,
                                 const FileCopy::Progress &progress = FileCopy::Progress());

    // Why the file is no SQLite database that can be read: the driver's text
    // when it cannot be opened or read, the problems SQLite's quick check
    // finds; an empty text for a sound database. An empty file is SQLite's
    // empty database. Only reads; runs in the calling thread.
    static QString problems(const QString &path);
    // Told how many of all the tables have been checked.
    using TablesChecked = std::function<void(int checked, int tables)>;
    // The tables the quick check finds damaged, each checked with its
    // indexes, in name order: those whose reads may end early or give
    // other bytes without an error. Only reads; runs in the calling thread
    // (any thread: it makes a connection of its own), telling the progress
    // before the first table and after each.
    static QStringList damagedTables(const QString &path, const TablesChecked &progress = TablesChecked());
};
