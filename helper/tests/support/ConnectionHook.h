#pragma once

#include <QSqlDatabase>

#include <memory>
#include <string>

class QSqlDriver;
struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

// A test's hook on an SQLite connection while it lives: a trace, a progress
// handler, an authorizer or an SQL function, called with what the watcher
// counts in (its state) on whichever thread runs a statement.
//
// The hook goes on and comes off where no loan holds the connection
// (ConnectionRunner::whereFree): a thread beside the window may be inside a
// statement's step, and SQLite's connection, opened without its mutex, is
// changed by one thread at a time. A hook let go of while a loan holds the
// connection stays on until it is back, and the state it calls lives until
// then: a statement under way goes on calling it. A hook of the same kind
// put on later replaces it and is not taken off with it. Made and let go of
// on the window's thread.
class ConnectionHook
{
public:
    using Trace = int (*)(unsigned type, void *state, void *statement, void *detail);
    using Progress = int (*)(void *state);
    using Authorizer = int (*)(void *state, int action, const char *, const char *, const char *database,
                               const char *);
    // Its state is sqlite3_user_data() of the context.
    using Function = void (*)(sqlite3_context *context, int count, sqlite3_value **values);

    // The trace of the events in the mask (SQLITE_TRACE_*).
    ConnectionHook(const QSqlDatabase &database, unsigned mask, Trace trace, std::shared_ptr<void> state);
    // The progress handler, called every given number of the virtual
    // machine's steps.
    ConnectionHook(const QSqlDatabase &database, int steps, Progress progress, std::shared_ptr<void> state);
    ConnectionHook(const QSqlDatabase &database, Authorizer authorizer, std::shared_ptr<void> state);
    // The SQL function of the name that takes the given count of values
    // (UTF-8); let go of, the name is unknown again, save where a statement
    // of the connection is stepped and not reset: SQLite then keeps the
    // function, and its state, until the connection closes.
    ConnectionHook(const QSqlDatabase &database, const std::string &name, int count, Function function,
                   std::shared_ptr<void> state);
    ~ConnectionHook();
    ConnectionHook(const ConnectionHook &) = delete;
    ConnectionHook &operator=(const ConnectionHook &) = delete;

    // False without an SQLite connection: nothing is hooked. True also while
    // the hook waits for the connection to be free.
    bool isOn() const { return m_hook != nullptr; }

private:
    struct Hook;

    void putOn(const QSqlDatabase &database, std::shared_ptr<Hook> hook);

    std::shared_ptr<Hook> m_hook;
};
