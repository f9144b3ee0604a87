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
// read lock on the file: a write of the program stops every count first
// (stopAll), so that it never waits for one.
class HELPER_EXPORT ListCount
{
public:
    struct State;
    using Handle = std::shared_ptr<State>;
    // Tells the rows counted, or -1 where the count failed or was stopped;
    // on the calling thread, not once the context is gone.
    using Done = std::function<void(int rows)>;

    // Counts the rows of the statement, with the values bound, in the file
    // of the connection (a database held in memory is not counted: -1).
    static Handle count(QObject *context, const QSqlDatabase &database, const QString &statement,
                        const QVariantList &values, const Done &done);
    // Stops the count: its statement ends within a moment; done tells -1.
    static void stop(const Handle &count);
    // Stops every count going on.
    static void stopAll();
    // True until the count has told its rows.
    static bool isRunning(const Handle &count);
    // True when no count is going on: none holds a read lock on the file.
    static bool isIdle();
};
