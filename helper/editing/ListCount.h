#pragma once

#include "helper_global.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

class QObject;
class QSqlDatabase;

// The rows of a list counted beside the window, on a thread of its own
// through a read-only connection of its own to the database file, so that
// the default connection stays the window's (or a reading's) meanwhile and
// nothing the window does waits for the count. A count in progress holds a
// read lock on the file: a write that meets it stops it (DatabaseWrites, or
// stopAll before a record editor's write) and the count is made again once
// the write lets it. A count made is kept while the tables its statement
// read are as they were (DatabaseWrites): the same list shown again is not
// counted again.
class HELPER_EXPORT ListCount
{
public:
    struct State;
    using Handle = std::shared_ptr<State>;
    // Tells the rows counted, or -1 where the count failed or was stopped;
    // on the calling thread, not once the context is gone.
    using Done = std::function<void(int rows)>;
    // The counts kept at most (every filter typed keeps one): the least
    // lately used is given up.
    static constexpr int MostKept = 256;

    // Counts the rows of the statement, with the values bound, in the file
    // of the connection (a database held in memory is not counted: -1). A
    // count kept is told at once, from the calling thread's event loop.
    static Handle count(QObject *context, const QSqlDatabase &database, const QString &statement,
                        const QVariantList &values, const Done &done);
    // The rows of a count kept for the statement and values on the
    // connection, while the tables it read are unchanged; -1 where none is
    // kept or they changed. Runs a statement of its own on the connection:
    // on the thread that may (none where another thread holds it).
    static int known(const QSqlDatabase &database, const QString &statement, const QVariantList &values);
    // How many counts have read the file so far (a count kept reads none).
    static int reads();
    // Stops the count: its statement ends within a moment; done tells -1.
    static void stop(const Handle &count);
    // Stops every count going on for a write of the program, each made
    // again once the write is done.
    static void stopAll();
    // True until the count has told its rows.
    static bool isRunning(const Handle &count);
    // True when no count is going on: none holds a read lock on the file.
    static bool isIdle();
};
