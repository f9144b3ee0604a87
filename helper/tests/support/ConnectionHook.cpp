#include "ConnectionHook.h"

#include "ConnectionRunner.h"
#include "SqliteHandle.h"

#include <QPointer>
#include <QSqlDriver>

#include <map>
#include <mutex>
#include <utility>

#include <sqlite3.h>

struct ConnectionHook::Hook
{
    enum Kind { TraceKind, ProgressKind, AuthorizerKind, FunctionKind };

    Kind kind;
    unsigned mask = 0;
    int steps = 0;
    Trace trace = nullptr;
    Progress progress = nullptr;
    Authorizer authorizer = nullptr;
    std::string name;
    int count = 0;
    Function function = nullptr;
    std::shared_ptr<void> state;
    // Let go of: a put-on still waiting for the connection is not made.
    bool released = false;
    // Gone with its connection: then so is the hook.
    QPointer<QSqlDriver> driver;
    sqlite3 *handle = nullptr;

    // The connection is still open: a test may close it before it lets the
    // hook go.
    bool isOpen() const { return driver && SqliteHandle::of(driver) == handle; }

    // What a later hook on the connection replaces: one of each kind, a
    // function of each name and count.
    std::pair<sqlite3 *, std::string> place() const
    {
        return {handle, kind == FunctionKind ? name + '/' + std::to_string(count) : std::to_string(kind)};
    }
};

namespace {

// The hook in each place of each connection now; the window's thread's.
std::map<std::pair<sqlite3 *, std::string>, const void *> &hooksOn()
{
    static std::map<std::pair<sqlite3 *, std::string>, const void *> on;
    return on;
}

// The states of the functions on the connections, each kept while SQLite
// keeps its function: a function is not taken off while a statement of its
// connection is stepped and not reset, and its state is let go of only when
// SQLite lets go of the function (replaced, deleted or its connection
// closed).
std::mutex functionStatesMutex;
std::multimap<const void *, std::shared_ptr<void>> functionStates;

void keepFunctionState(const std::shared_ptr<void> &state)
{
    const std::lock_guard<std::mutex> lock(functionStatesMutex);
    functionStates.emplace(state.get(), state);
}

void letGoOfFunctionState(void *state)
{
    const std::lock_guard<std::mutex> lock(functionStatesMutex);
    const auto kept = functionStates.find(state);
    if (kept != functionStates.end())
        functionStates.erase(kept);
}

} // namespace

ConnectionHook::ConnectionHook(const QSqlDatabase &database, unsigned mask, Trace trace, std::shared_ptr<void> state)
{
    auto hook = std::make_shared<Hook>();
    hook->kind = Hook::TraceKind;
    hook->mask = mask;
    hook->trace = trace;
    hook->state = std::move(state);
    putOn(database, std::move(hook));
}

ConnectionHook::ConnectionHook(const QSqlDatabase &database, int steps, Progress progress,
                               std::shared_ptr<void> state)
{
    auto hook = std::make_shared<Hook>();
    hook->kind = Hook::ProgressKind;
    hook->steps = steps;
    hook->progress = progress;
    hook->state = std::move(state);
    putOn(database, std::move(hook));
}

ConnectionHook::ConnectionHook(const QSqlDatabase &database, Authorizer authorizer, std::shared_ptr<void> state)
{
    auto hook = std::make_shared<Hook>();
    hook->kind = Hook::AuthorizerKind;
    hook->authorizer = authorizer;
    hook->state = std::move(state);
    putOn(database, std::move(hook));
}

ConnectionHook::ConnectionHook(const QSqlDatabase &database, const std::string &name, int count, Function function,
                               std::shared_ptr<void> state)
{
    auto hook = std::make_shared<Hook>();
    hook->kind = Hook::FunctionKind;
    hook->name = name;
    hook->count = count;
    hook->function = function;
    hook->state = std::move(state);
    putOn(database, std::move(hook));
}

void ConnectionHook::putOn(const QSqlDatabase &database, std::shared_ptr<Hook> hook)
{
    hook->handle = SqliteHandle::of(database);
    if (!hook->handle)
        return;
    hook->driver = database.driver();
    m_hook = std::move(hook);
    ConnectionRunner::whereFree(m_hook->driver, [hook = m_hook] {
        if (hook->released || !hook->isOpen())
            return;
        void *state = hook->state.get();
        switch (hook->kind) {
        case Hook::TraceKind:
            sqlite3_trace_v2(hook->handle, hook->mask, hook->trace, state);
            break;
        case Hook::ProgressKind:
            sqlite3_progress_handler(hook->handle, hook->steps, hook->progress, state);
            break;
        case Hook::AuthorizerKind:
            sqlite3_set_authorizer(hook->handle, hook->authorizer, state);
            break;
        case Hook::FunctionKind:
            keepFunctionState(hook->state);
            if (sqlite3_create_function_v2(hook->handle, hook->name.c_str(), hook->count, SQLITE_UTF8, state,
                                           hook->function, nullptr, nullptr, letGoOfFunctionState)
                != SQLITE_OK) {
                return;
            }
            break;
        }
        hooksOn()[hook->place()] = hook.get();
    });
}

ConnectionHook::~ConnectionHook()
{
    if (!m_hook)
        return;
    // The hook, and the state it calls, live until it is off.
    m_hook->released = true;
    const QSqlDriver *driver = m_hook->driver;
    ConnectionRunner::whereFree(driver, [hook = std::move(m_hook)] {
        const auto on = hooksOn().find(hook->place());
        if (on == hooksOn().end() || on->second != hook.get())
            return;
        hooksOn().erase(on);
        if (!hook->isOpen())
            return;
        switch (hook->kind) {
        case Hook::TraceKind:
            sqlite3_trace_v2(hook->handle, 0, nullptr, nullptr);
            break;
        case Hook::ProgressKind:
            sqlite3_progress_handler(hook->handle, 0, nullptr, nullptr);
            break;
        case Hook::AuthorizerKind:
            sqlite3_set_authorizer(hook->handle, nullptr, nullptr);
            break;
        case Hook::FunctionKind:
            sqlite3_create_function(hook->handle, hook->name.c_str(), hook->count, SQLITE_UTF8, nullptr, nullptr,
                                    nullptr, nullptr);
            break;
        }
    });
}
