#include "ConnectionHook.h"

#include "ConnectionRunner.h"
#include "SqliteHandle.h"

#include <QSqlDriver>

#include <map>
#include <utility>

#include <sqlite3.h>

struct ConnectionHook::Hook
{
    enum Kind { TraceKind, ProgressKind, AuthorizerKind };

    Kind kind;
    unsigned mask = 0;
    int steps = 0;
    Trace trace = nullptr;
    Progress progress = nullptr;
    Authorizer authorizer = nullptr;
    std::shared_ptr<void> state;
    const QSqlDriver *driver = nullptr;
    sqlite3 *handle = nullptr;
};

namespace {

using Key = std::pair<sqlite3 *, int>;

// The hook of each kind on each connection now; the window's thread's.
std::map<Key, const void *> &hooksOn()
{
    static std::map<Key, const void *> on;
    return on;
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

void ConnectionHook::putOn(const QSqlDatabase &database, std::shared_ptr<Hook> hook)
{
    hook->handle = SqliteHandle::of(database);
    if (!hook->handle)
        return;
    hook->driver = database.driver();
    m_hook = std::move(hook);
    ConnectionRunner::whereFree(m_hook->driver, [hook = m_hook] {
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
        }
        hooksOn()[{hook->handle, hook->kind}] = hook.get();
    });
}

ConnectionHook::~ConnectionHook()
{
    if (!m_hook)
        return;
    // The hook, and the state it calls, live until it is off.
    const QSqlDriver *driver = m_hook->driver;
    ConnectionRunner::whereFree(driver, [hook = std::move(m_hook)] {
        const auto on = hooksOn().find({hook->handle, hook->kind});
        if (on == hooksOn().end() || on->second != hook.get())
            return;
        hooksOn().erase(on);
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
        }
    });
}
