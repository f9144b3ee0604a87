/*
 * The borrower's side of a loan: begin() ties the loan's stop flag to the connection and the
 * thread, and giveBack() undoes both, moves the driver home and posts ConnectionRunner::returned
 * to the application's thread.
 */
#include "ConnectionLoan.h"

#include "ConnectionRunner.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QThread>

#include <sqlite3.h>

namespace {

// Stops the statement running once the flag is set.
int stopWhenSet(void *flag)
{
    // A nonzero answer makes SQLite end the statement with SQLITE_INTERRUPT.
    return static_cast<const std::atomic<bool> *>(flag)->load() ? 1 : 0;
}

} // namespace

sqlite3 *ConnectionLoan::handle() const
{
    return m_state ? m_state->handle : nullptr;
}

void ConnectionLoan::begin() const
{
    if (!m_state)
        return;
    Q_ASSERT(QThread::currentThread() == m_state->borrower);
    if (m_state->begun.exchange(true))
        return;
    ConnectionRunner::startedHere(m_state->stop);
    if (m_state->handle && m_state->stop)
        sqlite3_progress_handler(m_state->handle, ConnectionRunner::StepsBetweenChecks, &stopWhenSet, m_state->stop);
}

void ConnectionLoan::giveBack() const
{
    if (!m_state || m_state->back.load())
        return;
    Q_ASSERT(QThread::currentThread() == m_state->borrower);
    // A loan that never began set no handler and no thread flag, so there is nothing to take off.
    if (m_state->begun.load()) {
        if (m_state->handle && m_state->stop)
            sqlite3_progress_handler(m_state->handle, 0, nullptr, nullptr);
        ConnectionRunner::startedHere(nullptr);
    }
    // The connection is back before the window's thread learns of it.
    m_state->driver->moveToThread(m_state->home);
    // Set before the call is posted: returned() leaves the loan running while this is false.
    m_state->back = true;
    if (QCoreApplication *application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, &ConnectionRunner::returned, Qt::QueuedConnection);
}

bool ConnectionLoan::isBack() const
{
    return !m_state || m_state->back.load();
}
