#include "ListCount.h"

#include "OpenedDatabase.h"
#include "SearchFold.h"
#include "SqliteHandle.h"
#include "Sql.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include <sqlite3.h>

struct ListCount::State
{
    QPointer<QObject> context;
    Done done;
    std::atomic<bool> stopped{false};
    bool ended = false;
    // The count's connection while it is open, under the mutex: a stop
    // interrupts its statement.
    std::mutex mutex;
    sqlite3 *handle = nullptr;
    // The count's thread, the calling thread's alone: deleted there once
    // its rows are told and it has ended.
    std::unique_ptr<QThread> thread;
};

namespace {

std::atomic<int> connections{0};
// The counts going on, on the calling (window's) thread.
std::vector<ListCount::Handle> counting;

void interrupt(ListCount::State &state)
{
    state.stopped = true;
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (state.handle)
        sqlite3_interrupt(state.handle);
}

// Counts on a connection of the count's own to the file; -1 where it could not.
int countOnFile(ListCount::State &state, const QString &file, const QString &statement, const QVariantList &values)
{
    const QString name = QStringLiteral("listcount-%1").arg(connections.fetch_add(1));
    int rows = -1;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1")
                                           .arg(OpenedDatabase::BusyTimeoutMs));
        database.setDatabaseName(file);
        if (database.open()) {
            {
                const std::lock_guard<std::mutex> lock(state.mutex);
                state.handle = SqliteHandle::of(database);
            }
            if (!state.stopped.load()) {
                // A search compares folded texts (SearchFold), here as on the list's connection.
                SearchFold::install(database);
                QSqlQuery query(database);
                query.prepare(statement);
                for (const QVariant &value : values)
                    query.addBindValue(value);
                if (query.exec() && Sql::next(query))
                    rows = query.value(0).toInt();
                else if (!state.stopped.load())
                    Sql::logFailure(query);
            }
            {
                const std::lock_guard<std::mutex> lock(state.mutex);
                state.handle = nullptr;
            }
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return state.stopped.load() ? -1 : rows;
}

} // namespace

ListCount::Handle ListCount::count(QObject *context, const QSqlDatabase &database, const QString &statement,
                                   const QVariantList &values, const Done &done)
{
    auto state = std::make_shared<State>();
    state->context = context;
    state->done = done;
    const QString file = database.databaseName();
    const auto tell = [state](int rows) {
        state->ended = true;
        // The thread told its rows as its last work: it ends at once.
        if (const std::unique_ptr<QThread> thread = std::move(state->thread))
            thread->wait();
        counting.erase(std::remove(counting.begin(), counting.end(), state), counting.end());
        const Done done = std::exchange(state->done, {});
        if (done && state->context)
            done(state->stopped.load() ? -1 : rows);
    };
    if (file.isEmpty() || file == QLatin1String(":memory:") || file.contains(QLatin1String("mode=memory"))) {
        counting.push_back(state);
        QMetaObject::invokeMethod(
                QCoreApplication::instance(), [tell] { tell(-1); }, Qt::QueuedConnection);
        return state;
    }
    // The connection is opened on the count's own thread.
    QThread *thread = QThread::create([state, file, statement, values, tell] {
        const int rows = countOnFile(*state, file, statement, values);
        QMetaObject::invokeMethod(
                QCoreApplication::instance(), [tell, rows] { tell(rows); }, Qt::QueuedConnection);
    });
    thread->setObjectName(QStringLiteral("ListCount"));
    state->thread.reset(thread);
    counting.push_back(state);
    thread->start(QThread::LowPriority);
    return state;
}

void ListCount::stop(const Handle &count)
{
    if (count)
        interrupt(*count);
}

void ListCount::stopAll()
{
    for (const Handle &count : counting)
        interrupt(*count);
}

bool ListCount::isRunning(const Handle &count)
{
    return count && !count->ended;
}

bool ListCount::isIdle()
{
    return counting.empty();
}
