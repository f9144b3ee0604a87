#include "ConnectionLoan.h"

#include "SqliteHandle.h"
#include "WindowEvents.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QThread>

#include <deque>
#include <mutex>
#include <utility>

#include <sqlite3.h>

struct ConnectionLoan::State
{
    QSqlDriver *driver = nullptr;
    sqlite3 *handle = nullptr;
    QThread *home = nullptr;
    std::atomic<bool> *stop = nullptr;
    std::function<void()> returned;
    std::atomic<bool> begun{false};
    std::atomic<bool> back{false};
};

namespace {

// Stops the statement running once the flag is set.
int stopWhenSet(void *flag)
{
    return static_cast<const std::atomic<bool> *>(flag)->load() ? 1 : 0;
}

// The flag of the loan the calling (borrowing) thread works under.
thread_local const std::atomic<bool> *threadStop = nullptr;

struct Waiting
{
    QPointer<QObject> context;
    std::function<void()> function;
};

// The loan running now, read by any thread under the mutex; the rest is the
// lending thread's alone.
std::mutex activeMutex;
std::shared_ptr<ConnectionLoan::State> *activeLoan()
{
    static std::shared_ptr<ConnectionLoan::State> loan;
    return &loan;
}
// What waits for the connection, in the order asked.
std::deque<Waiting> waiting;
// Waits for the connection going on now (await()).
int claims = 0;
// The lending thread runs what a loan gives at its end or what waited.
int serving = 0;

std::shared_ptr<ConnectionLoan::State> active()
{
    const std::lock_guard<std::mutex> lock(activeMutex);
    return *activeLoan();
}

} // namespace

ConnectionLoan ConnectionLoan::lend(QThread *thread, std::atomic<bool> *stop,
                                    const std::function<void()> &returned)
{
    await();
    const QSqlDatabase database = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    QSqlDriver *driver = database.isValid() ? database.driver() : nullptr;
    if (!driver || driver->thread() != QThread::currentThread() || !thread)
        return {};
    auto state = std::make_shared<State>();
    state->driver = driver;
    state->handle = SqliteHandle::of(driver);
    state->home = QThread::currentThread();
    state->stop = stop;
    state->returned = returned;
    {
        const std::lock_guard<std::mutex> lock(activeMutex);
        *activeLoan() = state;
    }
    driver->moveToThread(thread);
    return ConnectionLoan(state);
}

sqlite3 *ConnectionLoan::handle() const
{
    return m_state ? m_state->handle : nullptr;
}

void ConnectionLoan::begin() const
{
    if (!m_state || m_state->begun.exchange(true))
        return;
    threadStop = m_state->stop;
    if (m_state->handle && m_state->stop)
        sqlite3_progress_handler(m_state->handle, StepsBetweenChecks, &stopWhenSet, m_state->stop);
}

void ConnectionLoan::giveBack() const
{
    if (!m_state || m_state->back.load())
        return;
    if (m_state->begun.load()) {
        if (m_state->handle && m_state->stop)
            sqlite3_progress_handler(m_state->handle, 0, nullptr, nullptr);
        threadStop = nullptr;
    }
    // The connection is back before the lending thread learns of it.
    m_state->driver->moveToThread(m_state->home);
    m_state->back = true;
    if (QCoreApplication *application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, &ConnectionLoan::returned, Qt::QueuedConnection);
}

bool ConnectionLoan::isBack() const
{
    return !m_state || m_state->back.load();
}

bool ConnectionLoan::stopped()
{
    return threadStop && threadStop->load();
}

bool ConnectionLoan::holds(const QSqlDriver *driver)
{
    // The borrowing thread reads through it: it holds nothing there.
    if (!driver || driver->thread() == QThread::currentThread())
        return false;
    const std::shared_ptr<State> loan = active();
    return loan && loan->driver == driver;
}

void ConnectionLoan::afterwards(QObject *context, const std::function<void()> &function)
{
    // What still waits as the application ends goes with it, not after it.
    static const bool dropsAtTheEnd = [] {
        qAddPostRoutine([] { waiting.clear(); });
        return true;
    }();
    Q_UNUSED(dropsAtTheEnd)
    waiting.push_back({context, function});
    if (!active() && claims == 0 && serving == 0)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &ConnectionLoan::serveWaiting, Qt::QueuedConnection);
}

bool ConnectionLoan::isFree()
{
    return !active() && claims == 0 && serving == 0 && waiting.empty();
}

void ConnectionLoan::await()
{
    if (!active())
        return;
    ++claims;
    // The loan's end is posted to this thread: it wakes the wait.
    while (active())
        WindowEvents::run(WindowEvents::WaitForMore);
    --claims;
    if (claims == 0 && !waiting.empty())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &ConnectionLoan::serveWaiting, Qt::QueuedConnection);
}

void ConnectionLoan::returned()
{
    std::shared_ptr<State> loan;
    {
        const std::lock_guard<std::mutex> lock(activeMutex);
        std::shared_ptr<State> &running = *activeLoan();
        if (!running || !running->back.load())
            return;
        loan = std::exchange(running, {});
    }
    if (loan->returned) {
        ++serving;
        const std::function<void()> function = std::exchange(loan->returned, {});
        function();
        --serving;
    }
    serveWaiting();
}

void ConnectionLoan::serveWaiting()
{
    if (serving > 0 || claims > 0)
        return;
    ++serving;
    while (!waiting.empty() && !active() && claims == 0) {
        Waiting next = std::move(waiting.front());
        waiting.pop_front();
        if (next.context)
            next.function();
    }
    --serving;
}
