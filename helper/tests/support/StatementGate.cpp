#include "StatementGate.h"

#include "ConnectionRunner.h"
#include "SqliteHandle.h"

#include <QSqlDatabase>

#include <algorithm>
#include <chrono>

#include <sqlite3.h>

StatementGate::StatementGate()
    : m_window(QThread::currentThread())
{
    m_handle = SqliteHandle::of(QSqlDatabase::database());
    if (m_handle)
        sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT, &StatementGate::traced, this);
}

StatementGate::~StatementGate()
{
    open();
    if (m_handle)
        sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
}

void StatementGate::open()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_open = true;
    m_opened.notify_all();
}

int StatementGate::mark() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_came;
}

bool StatementGate::isHoldingSince(int mark, const char *words) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    for (const Waiting &waiting : m_waiting)
        if (waiting.came >= mark && waiting.sql.find(words) != std::string::npos)
            return true;
    return false;
}

int StatementGate::traced(unsigned, void *context, void *, void *sql)
{
    auto *gate = static_cast<StatementGate *>(context);
    if (QThread::currentThread() == gate->m_window) {
        ++gate->m_onWindow;
        return 0;
    }
    ++gate->m_beside;
    std::unique_lock<std::mutex> lock(gate->m_mutex);
    const int came = gate->m_came++;
    if (gate->m_open || ConnectionRunner::stopped())
        return 0;
    // The text the trace hands over is the statement's as it was prepared,
    // its values not written in: copying it asks nothing of SQLite (whose
    // connection, and the memory it keeps, the window's thread may use while
    // this one waits here).
    gate->m_waiting.push_back({came, sql ? static_cast<const char *>(sql) : ""});
    ++gate->m_held;
    ++gate->m_holding;
    // Bounded, so that a window that never lets it go fails the test
    // rather than hangs; the work's stop is looked at now and then.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!gate->m_open && !ConnectionRunner::stopped() && std::chrono::steady_clock::now() < deadline)
        gate->m_opened.wait_for(lock, std::chrono::milliseconds(2));
    --gate->m_holding;
    gate->m_waiting.erase(std::find_if(gate->m_waiting.begin(), gate->m_waiting.end(),
                                       [came](const Waiting &waiting) { return waiting.came == came; }));
    return 0;
}
