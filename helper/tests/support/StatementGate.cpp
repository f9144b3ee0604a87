#include "StatementGate.h"

#include "ConnectionRunner.h"
#include "SqliteHandle.h"

#include <QSqlDatabase>
#include <QSqlDriver>

#include <algorithm>
#include <chrono>

#include <sqlite3.h>

namespace {

// The state whose trace is on the connection now; the window's thread's.
const void *tracing = nullptr;

} // namespace

StatementGate::StatementGate()
    : m_state(std::make_shared<State>())
{
    m_state->window = QThread::currentThread();
    const QSqlDatabase database = QSqlDatabase::database();
    m_state->driver = database.driver();
    m_state->handle = SqliteHandle::of(database);
    if (m_state->handle) {
        sqlite3_trace_v2(m_state->handle, SQLITE_TRACE_STMT, &StatementGate::traced, m_state.get());
        tracing = m_state.get();
    }
}

StatementGate::~StatementGate()
{
    open();
    if (!m_state->handle)
        return;
    // A work beside the window may be inside a statement's step now, in the
    // trace's call or about to make it: the trace comes off once the
    // connection is back, and its state lives until then.
    ConnectionRunner::whereFree(m_state->driver, [state = m_state] { takeOff(state); });
}

void StatementGate::takeOff(const std::shared_ptr<State> &state)
{
    if (tracing != state.get())
        return;
    sqlite3_trace_v2(state->handle, 0, nullptr, nullptr);
    tracing = nullptr;
}

void StatementGate::open()
{
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->open = true;
    m_state->opened.notify_all();
}

int StatementGate::mark() const
{
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->came;
}

bool StatementGate::isHoldingSince(int mark, const char *words) const
{
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    for (const Waiting &waiting : m_state->waiting)
        if (waiting.came >= mark && waiting.sql.find(words) != std::string::npos)
            return true;
    return false;
}

int StatementGate::traced(unsigned, void *context, void *, void *sql)
{
    auto *state = static_cast<State *>(context);
    if (QThread::currentThread() == state->window) {
        ++state->onWindow;
        return 0;
    }
    ++state->beside;
    std::unique_lock<std::mutex> lock(state->mutex);
    const int came = state->came++;
    if (state->open || ConnectionRunner::stopped())
        return 0;
    // The text the trace hands over is the statement's as it was prepared,
    // its values not written in: copying it asks nothing of SQLite (whose
    // connection this thread alone uses while it holds it).
    state->waiting.push_back({came, sql ? static_cast<const char *>(sql) : ""});
    ++state->held;
    ++state->holding;
    // Bounded, so that a window that never lets it go fails the test
    // rather than hangs; the work's stop is looked at now and then.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!state->open && !ConnectionRunner::stopped() && std::chrono::steady_clock::now() < deadline)
        state->opened.wait_for(lock, std::chrono::milliseconds(2));
    --state->holding;
    state->waiting.erase(std::find_if(state->waiting.begin(), state->waiting.end(),
                                      [came](const Waiting &waiting) { return waiting.came == came; }));
    return 0;
}
