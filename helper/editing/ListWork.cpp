#include "ListWork.h"

#include "SqliteHandle.h"
#include "WorkProgress.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QThread>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include <sqlite3.h>

namespace {

// How often the window's thread looks at the work, in milliseconds.
constexpr int FollowInterval = 20;
// SQLite asks whether to go on after this many steps of a statement.
constexpr int StepsBetweenChecks = 4000;

// Stops the statement running once the user cancelled.
int stopWhenCancelled(void *cancelled)
{
    return static_cast<std::atomic<bool> *>(cancelled)->load() ? 1 : 0;
}

// The connections lent to the works whose events the window's thread lets
// through now, one per work, the outermost first.
std::vector<const QSqlDriver *> lent;
// What waits for their end.
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting;

} // namespace

bool ListWork::holds(const QSqlDriver *driver)
{
    // Lent and away: the work's own thread, which holds it, reads through it.
    return driver && driver->thread() != QThread::currentThread()
            && std::find(lent.cbegin(), lent.cend(), driver) != lent.cend();
}

void ListWork::afterwards(QObject *context, const std::function<void()> &function)
{
    waiting.emplace_back(context, function);
}

bool ListWork::run(QWidget *window, const std::function<void()> &work)
{
    const QSqlDatabase database = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    QSqlDriver *driver = database.isValid() ? database.driver() : nullptr;
    QThread *home = QThread::currentThread();
    // A work started by an event let through while another runs waits for
    // the connection to come back.
    while (driver && !lent.empty() && driver->thread() != home)
        QThread::msleep(2);
    if (!driver || driver->thread() != home) {
        work();
        return true;
    }
    sqlite3 *handle = SqliteHandle::of(driver);
    std::atomic<bool> finished{false};
    std::atomic<bool> cancelled{false};
    std::unique_ptr<QThread> thread(QThread::create([&work, driver, handle, home, &finished, &cancelled] {
        if (handle)
            sqlite3_progress_handler(handle, StepsBetweenChecks, &stopWhenCancelled, &cancelled);
        work();
        if (handle)
            sqlite3_progress_handler(handle, 0, nullptr, nullptr);
        // The connection goes back before the window's thread learns that
        // the work is done.
        driver->moveToThread(home);
        finished = true;
    }));
    thread->setObjectName(QStringLiteral("ListWork"));
    driver->moveToThread(thread.get());
    thread->start();
    if (thread->wait(QDeadlineTimer(Await)))
        return true;

    // The window goes on while the work runs; what the user does reaches
    // the window once the progress, which keeps it from the list, is there.
    {
        lent.push_back(driver);
        const auto followed = qScopeGuard([] {
            lent.pop_back();
            if (!lent.empty())
                return;
            // What waited goes on, in its order, after the work.
            for (auto &[context, function] : std::exchange(waiting, {})) {
                if (context)
                    QMetaObject::invokeMethod(context, function, Qt::QueuedConnection);
            }
        });
        WorkProgress progress(window, QCoreApplication::translate("ListWork", "Wczytywanie listy…"), 0);
        QTimer follow;
        follow.start(FollowInterval);
        QEventLoop loop;
        while (!finished.load()) {
            const QProgressDialog *dialog = progress.dialog();
            loop.processEvents((dialog && dialog->isVisible() ? QEventLoop::AllEvents
                                                               : QEventLoop::ExcludeUserInputEvents)
                               | QEventLoop::WaitForMoreEvents);
            // The statement running stops within a few thousand steps.
            if (!progress.follow(0))
                cancelled = true;
        }
    }
    thread->wait();
    return !cancelled.load();
}
