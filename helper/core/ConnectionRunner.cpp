#include "ConnectionRunner.h"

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

namespace {

// The flag of the loan the calling (borrowing) thread works under.
thread_local const std::atomic<bool> *threadStop = nullptr;

struct Waiting
{
    QPointer<QObject> context;
    std::function<void()> function;
};

// The loan running now, read by any thread under the mutex; the rest is the
// window's thread's alone.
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
// The window's thread runs what a loan gives at its end or what waited.
int serving = 0;

std::shared_ptr<ConnectionLoan::State> active()
{
    const std::lock_guard<std::mutex> lock(activeMutex);
    return *activeLoan();
}

} // namespace

QThread *ConnectionRunner::windowThread()
{
    return WindowEvents::thread();
}

ConnectionLoan ConnectionRunner::lend(QThread *thread, std::atomic<bool> *stop, const std::function<void()> &returned)
{
    Q_ASSERT(QThread::currentThread() == windowThread());
    await();
    const QSqlDatabase database = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    QSqlDriver *driver = database.isValid() ? database.driver() : nullptr;
    if (!driver || driver->thread() != QThread::currentThread() || !thread)
        return {};
    auto state = std::make_shared<ConnectionLoan::State>();
    state->driver = driver;
    state->handle = SqliteHandle::of(driver);
    state->home = QThread::currentThread();
    state->borrower = thread;
    state->stop = stop;
    state->returned = returned;
    {
        const std::lock_guard<std::mutex> lock(activeMutex);
        *activeLoan() = state;
    }
    driver->moveToThread(thread);
    return ConnectionLoan(state);
}

bool ConnectionRunner::holds(const QSqlDriver *driver)
{
    // The borrowing thread reads through it: it holds nothing there.
    if (!driver || driver->thread() == QThread::currentThread())
        return false;
    const std::shared_ptr<ConnectionLoan::State> loan = active();
    return loan && loan->driver == driver;
}

bool ConnectionRunner::stopped()
{
    return threadStop && threadStop->load();
}

void ConnectionRunner::startedHere(const std::atomic<bool> *stop)
{
    threadStop = stop;
}

void ConnectionRunner::afterwards(QObject *context, const std::function<void()> &function)
{
    Q_ASSERT(QThread::currentThread() == windowThread());
    // What still waits as the application ends goes with it, not after it.
    static const bool dropsAtTheEnd = [] {
        qAddPostRoutine([] { waiting.clear(); });
        return true;
    }();
    Q_UNUSED(dropsAtTheEnd)
    waiting.push_back({context, function});
    if (!active() && claims == 0 && serving == 0)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &ConnectionRunner::serveWaiting, Qt::QueuedConnection);
}

void ConnectionRunner::whereFree(const QSqlDriver *driver, const std::function<void()> &function)
{
    Q_ASSERT(QThread::currentThread() == windowThread());
    if (holds(driver))
        afterwards(QCoreApplication::instance(), function);
    else
        function();
}

bool ConnectionRunner::isFree()
{
    Q_ASSERT(QThread::currentThread() == windowThread());
    return !active() && claims == 0 && serving == 0 && waiting.empty() && !WindowEvents::isHolding();
}

void ConnectionRunner::await()
{
    Q_ASSERT(QThread::currentThread() == windowThread());
    if (!active())
        return;
    ++claims;
    // The loan's end is posted to this thread: it wakes the wait.
    WindowEvents::runUntil([] { return !active(); });
    --claims;
    if (claims == 0 && !waiting.empty())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &ConnectionRunner::serveWaiting, Qt::QueuedConnection);
}

void ConnectionRunner::holdInput(QObject *target, const QEvent *event)
{
    Q_ASSERT(QThread::currentThread() == windowThread());
    WindowEvents::hold(target, event, [] { return bool(active()); });
}

void ConnectionRunner::returned()
{
    Q_ASSERT(QThread::currentThread() == windowThread());
    std::shared_ptr<ConnectionLoan::State> loan;
    {
        const std::lock_guard<std::mutex> lock(activeMutex);
        std::shared_ptr<ConnectionLoan::State> &running = *activeLoan();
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
    // The input held for the connection goes first, unless the end of the
    // loan took it again.
    if (!active())
        WindowEvents::deliverHeld();
    serveWaiting();
}

void ConnectionRunner::serveWaiting()
{
    Q_ASSERT(QThread::currentThread() == windowThread());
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
