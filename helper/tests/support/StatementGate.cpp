#include "StatementGate.h"

#include "ConnectionRunner.h"

#include <algorithm>
#include <chrono>

#include <sqlite3.h>

StatementGate::StatementGate()
    : m_state(std::make_shared<State>())
    , m_hook(QSqlDatabase::database(), SQLITE_TRACE_STMT, &StatementGate::traced, m_state)
{
}

// A work beside the window may be inside a statement's step now, in the
// trace's call or about to make it: it goes on, and the trace comes off once
// the connection is back.
StatementGate::~StatementGate()
{
    open();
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
