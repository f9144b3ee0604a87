#pragma once

#include "helper_global.h"

#include <QHash>
#include <QString>

#include <functional>

class QSqlDatabase;
struct sqlite3;

// What has been written to a database file since a moment, for what keeps a
// result read from it (a list's count) as long as the rows it read stay as
// they were. A watched connection counts its own writes per table: a
// table's generation grows when a transaction that wrote the table commits
// (a rollback leaves it); writes by other connections and programs move the
// connection's data version (SQLite's "PRAGMA data_version"), the table
// they wrote unknown. The rows are met through SQLite's update hook, which
// leaves SQLite its quick delete of a whole table (a pre-update hook would
// not); such a delete, or a write to a table without rowids, passes by the
// hook and is found by SQLite's count of changes at the next mark, its
// table unknown: every result read before it is then read again.
//
// It also keeps the readers of a file that may be stopped (a list's count,
// on a connection of its own): a write of a connection installed here that
// waits for a lock one of them holds stops them at once instead of waiting
// out its busy timeout. The rest of its wait is the timeout's.
class HELPER_EXPORT DatabaseWrites
{
public:
    // What a connection had written when read: its file, the generation of
    // each table written since it was first watched, and its data version.
    struct Mark
    {
        // Zero where the connection could not be watched.
        quint64 connection = 0;
        QString file;
        QHash<QString, quint64> tables;
        qint64 dataVersion = -1;
        // Marks of the connection that found a write of its own to a table
        // not known (a table emptied whole, one without rowids) before them.
        quint64 unknownWrites = 0;

        bool isValid() const { return connection != 0 && dataVersion >= 0; }
    };

    // Watches the writes of the connection (again is nothing) and installs
    // the busy handler that stops the file's readers, waiting as long in all
    // as the connection's busy timeout (none where that is 0).
    static void install(const QSqlDatabase &database);
    // Watches the writes of the connection, its busy handling left as it is;
    // the connection's serial (a new one for each connection opened), 0 for
    // a connection that is not SQLite's or not open.
    static quint64 watch(const QSqlDatabase &database);
    static quint64 watch(sqlite3 *connection);

    // The connection's writes now, on the thread that may run its statements.
    static Mark mark(const QSqlDatabase &database);
    // Whether the tables (their names as SQLite gives them) are as they were
    // at the earlier mark, by the connection's mark now.
    static bool unchanged(const Mark &then, const Mark &now, const QStringList &tables);

    // The file of an open connection, as SQLite names it.
    static QString fileOf(sqlite3 *connection);

    // A reader of a file, stopped by `stop` (on the writer's thread) when a
    // write waits for its lock; removed before its connection closes.
    static void addReader(sqlite3 *reader, const std::function<void()> &stop);
    static void removeReader(sqlite3 *reader);
    // Stops every reader of the connection's file; how many there were.
    static int stopReaders(sqlite3 *writer);

    // The busy timeout of the handler installed on the connection, in ms;
    // -1 where it has none of ours.
    static int busyTimeout(sqlite3 *connection);
    // Puts the installed busy handler back after another one's use; false
    // where the connection had none of ours.
    static bool restoreBusyHandler(sqlite3 *connection);
};
