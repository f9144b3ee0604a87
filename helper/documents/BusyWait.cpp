#include "BusyWait.h"

#include "DatabaseErrors.h"
#include "DatabaseWrites.h"

#include <QElapsedTimer>
#include <QThread>
#include <QVariant>

#include <sqlite3.h>

namespace {

// How long one wait for a lock lasts, in milliseconds.
constexpr int BusyWaitSlice = 10;

// The connection's busy timeout in milliseconds (0 where it has a handler of
// its own or none).
int busyTimeout(sqlite3 *handle)
{
    sqlite3_stmt *statement = nullptr;
    int timeout = 0;
    if (sqlite3_prepare_v2(handle, "PRAGMA busy_timeout", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        timeout = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return timeout;
}

} // namespace

BusyWait::BusyWait(sqlite3 *handle, const std::atomic<bool> *stop)
    : m_handle(handle), m_stop(stop)
{
    if (!m_handle)
        return;
    // The connection's own handler (DatabaseWrites) leaves its timeout 0 to SQLite.
    m_budget = DatabaseWrites::busyTimeout(m_handle);
    if (m_budget < 0)
        m_budget = busyTimeout(m_handle);
    sqlite3_busy_handler(m_handle, &BusyWait::waitOrGiveUp, this);
}

BusyWait::~BusyWait()
{
    if (m_handle && !DatabaseWrites::restoreBusyHandler(m_handle))
        sqlite3_busy_timeout(m_handle, m_budget);
}

int BusyWait::waitOrGiveUp(void *context, int)
{
    auto *wait = static_cast<BusyWait *>(context);
    if (wait->m_stop && wait->m_stop->load())
        return 0;
    // A list's count holding the file lets go at once.
    const bool stopped = DatabaseWrites::stopReaders(wait->m_handle) > 0;
    if (wait->m_waited >= wait->m_budget) {
        DatabaseErrors::record(SQLITE_BUSY, QStringLiteral("database is locked"));
        return 0;
    }
    // The time slept, not the time asked for: a busy machine wakes late.
    QElapsedTimer slept;
    slept.start();
    QThread::msleep(ulong(qMin(stopped ? 1 : BusyWaitSlice, wait->m_budget - wait->m_waited)));
    wait->m_waited += int(qMax<qint64>(1, slept.elapsed()));
    return 1;
}
