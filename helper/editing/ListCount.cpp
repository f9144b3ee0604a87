#include "ListCount.h"

#include "ConnectionRunner.h"
#include "DatabaseWrites.h"
#include "OpenedDatabase.h"
#include "SearchFold.h"
#include "SqliteHandle.h"
#include "Sql.h"
#include "Variants.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include <sqlite3.h>

struct ListCount::State
{
    QPointer<QObject> context;
    Done done;
    // What is counted: kept to count again after a write stopped it.
    QString connectionName;
    QString file;
    QString statement;
    QVariantList values;
    // The connection's writes as the count began.
    DatabaseWrites::Mark mark;
    // Stopped by its list, or by a write that waited for its lock (made
    // again then).
    std::atomic<bool> stopped{false};
    std::atomic<bool> stoppedForWrite{false};
    bool ended = false;
    // The count's connection while it is open, under the mutex: a stop
    // interrupts its statement. The tables its statement read, the count's
    // thread's until it has ended.
    std::mutex mutex;
    sqlite3 *handle = nullptr;
    QStringList tables;
    // The count's thread, the calling thread's alone: deleted there once
    // its rows are told and it has ended.
    std::unique_ptr<QThread> thread;
};

namespace {

// How long a count stopped for a write waits before it is made again, in ms.
constexpr int CountAgainAfterMs = 50;

struct KeptCount
{
    int rows = -1;
    QStringList tables;
    DatabaseWrites::Mark mark;
    // When it was last kept or told, in the order of keptUses.
    quint64 used = 0;
};

std::atomic<int> connections{0};
std::atomic<int> countsRead{0};
// The counts going on, and those kept, on the calling (window's) thread.
std::vector<ListCount::Handle> counting;
std::map<QString, KeptCount> kept;
quint64 keptUses = 0;

void interrupt(ListCount::State &state, std::atomic<bool> &flag)
{
    flag = true;
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (state.handle)
        sqlite3_interrupt(state.handle);
}

QString keptKey(quint64 connection, const QString &statement, const QVariantList &values)
{
    return QString::number(connection) + QChar(0) + statement + QChar(0) + Variants::boundKey(values);
}

// Keeps the count, the least lately used one given up once more lists
// than a session shows are kept.
void keep(const QString &key, KeptCount count)
{
    count.used = ++keptUses;
    kept[key] = std::move(count);
    if (kept.size() <= std::size_t(ListCount::MostKept))
        return;
    const auto oldest = std::min_element(kept.begin(), kept.end(), [](const auto &a, const auto &b) {
        return a.second.used < b.second.used;
    });
    kept.erase(oldest);
}

// The connection's writes now; none where another thread holds it.
DatabaseWrites::Mark markOf(const QSqlDatabase &database)
{
    if (ConnectionRunner::holds(database.driver()))
        return {};
    return DatabaseWrites::mark(database);
}

// Takes in the tables a statement reads as it is prepared.
int noteRead(void *context, int action, const char *table, const char *, const char *, const char *)
{
    if (action == SQLITE_READ && table && *table) {
        auto *tables = static_cast<QStringList *>(context);
        const QString name = QString::fromUtf8(table);
        if (!tables->contains(name))
            tables->append(name);
    }
    return SQLITE_OK;
}

// Counts on a connection of the count's own to the file; -1 where it could not.
int countOnFile(ListCount::State &state)
{
    const QString name = QStringLiteral("listcount-%1").arg(connections.fetch_add(1));
    int rows = -1;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1")
                                           .arg(OpenedDatabase::BusyTimeoutMs));
        database.setDatabaseName(state.file);
        if (database.open()) {
            sqlite3 *handle = SqliteHandle::of(database);
            {
                const std::lock_guard<std::mutex> lock(state.mutex);
                state.handle = handle;
            }
            if (handle)
                DatabaseWrites::addReader(handle, [&state] { interrupt(state, state.stoppedForWrite); });
            if (!state.stopped.load() && !state.stoppedForWrite.load()) {
                // A search compares folded texts (SearchFold), here as on the list's connection.
                SearchFold::install(database);
                QSqlQuery query(database);
                QStringList tables;
                if (handle)
                    sqlite3_set_authorizer(handle, &noteRead, &tables);
                const bool prepared = query.prepare(state.statement);
                if (handle)
                    sqlite3_set_authorizer(handle, nullptr, nullptr);
                for (const QVariant &value : std::as_const(state.values))
                    query.addBindValue(value);
                if (prepared && query.exec() && Sql::next(query)) {
                    rows = query.value(0).toInt();
                    state.tables = tables;
                } else if (!state.stopped.load() && !state.stoppedForWrite.load()) {
                    Sql::logFailure(query);
                }
            }
            if (handle)
                DatabaseWrites::removeReader(handle);
            {
                const std::lock_guard<std::mutex> lock(state.mutex);
                state.handle = nullptr;
            }
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return state.stopped.load() || state.stoppedForWrite.load() ? -1 : rows;
}

void start(const ListCount::Handle &state);

// Tells the count's rows on the calling thread, or makes it again where a
// write stopped it.
void tell(const ListCount::Handle &state, int rows)
{
    // The thread told its rows as its last work: it ends at once.
    if (const std::unique_ptr<QThread> thread = std::move(state->thread))
        thread->wait();
    counting.erase(std::remove(counting.begin(), counting.end(), state), counting.end());
    if (state->stoppedForWrite.load() && !state->stopped.load() && state->context && state->done) {
        counting.push_back(state);
        // Timed on the application, not the list: a list gone meanwhile
        // still ends its count here, which then tells no one.
        QTimer::singleShot(CountAgainAfterMs, QCoreApplication::instance(), [state] {
            counting.erase(std::remove(counting.begin(), counting.end(), state), counting.end());
            if (!state->stopped.load() && state->context)
                start(state);
            else
                tell(state, -1);
        });
        return;
    }
    state->ended = true;
    if (rows >= 0 && state->mark.isValid() && !state->tables.isEmpty())
        keep(keptKey(state->mark.connection, state->statement, state->values),
             KeptCount{rows, state->tables, state->mark});
    const ListCount::Done done = std::exchange(state->done, {});
    if (done && state->context)
        done(state->stopped.load() ? -1 : rows);
}

// Counts on a thread of its own; the connection is opened there.
void start(const ListCount::Handle &state)
{
    state->stoppedForWrite = false;
    state->tables.clear();
    state->mark = markOf(QSqlDatabase::database(state->connectionName, false));
    QThread *thread = QThread::create([state] {
        const int rows = countOnFile(*state);
        QMetaObject::invokeMethod(
                QCoreApplication::instance(), [state, rows] { tell(state, rows); }, Qt::QueuedConnection);
    });
    thread->setObjectName(QStringLiteral("ListCount"));
    state->thread.reset(thread);
    counting.push_back(state);
    ++countsRead;
    thread->start(QThread::LowPriority);
}

} // namespace

ListCount::Handle ListCount::count(QObject *context, const QSqlDatabase &database, const QString &statement,
                                   const QVariantList &values, const Done &done)
{
    auto state = std::make_shared<State>();
    state->context = context;
    state->done = done;
    state->connectionName = database.connectionName();
    state->file = database.databaseName();
    state->statement = statement;
    state->values = values;
    const QString &file = state->file;
    int rows = -1;
    if (file.isEmpty() || file == QLatin1String(":memory:") || file.contains(QLatin1String("mode=memory"))
        || (rows = known(database, statement, values)) >= 0) {
        counting.push_back(state);
        QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [state, rows] {
                    counting.erase(std::remove(counting.begin(), counting.end(), state), counting.end());
                    state->ended = true;
                    const Done done = std::exchange(state->done, {});
                    if (done && state->context)
                        done(state->stopped.load() ? -1 : rows);
                },
                Qt::QueuedConnection);
        return state;
    }
    start(state);
    return state;
}

int ListCount::known(const QSqlDatabase &database, const QString &statement, const QVariantList &values)
{
    const DatabaseWrites::Mark now = markOf(database);
    if (!now.isValid())
        return -1;
    const auto count = kept.find(keptKey(now.connection, statement, values));
    if (count == kept.end())
        return -1;
    if (!DatabaseWrites::unchanged(count->second.mark, now, count->second.tables)) {
        kept.erase(count);
        return -1;
    }
    count->second.used = ++keptUses;
    return count->second.rows;
}

int ListCount::reads()
{
    return countsRead.load();
}

void ListCount::stop(const Handle &count)
{
    if (count)
        interrupt(*count, count->stopped);
}

void ListCount::stopAll()
{
    for (const Handle &count : counting)
        interrupt(*count, count->stoppedForWrite);
}

bool ListCount::isRunning(const Handle &count)
{
    return count && !count->ended;
}

bool ListCount::isIdle()
{
    return counting.empty();
}
