#include "DatabaseWrites.h"

#include "SqliteHandle.h"

#include <QElapsedTimer>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <sqlite3.h>

namespace {

// How long one wait for a lock lasts, in ms: short once the readers that
// held it were stopped, as they let go at once.
constexpr int WaitSlice = 10;
constexpr int WaitAfterStop = 1;

struct Connection
{
    sqlite3 *handle = nullptr;
    quint64 serial = 0;
    QString file;
    // The tables written by the transaction going on (under the mutex: the
    // hooks run on whatever thread runs the connection's statements), and
    // the last one met, so that a statement writing many rows of one table
    // takes the mutex once.
    QSet<QString> written;
    QByteArray lastWritten;
    // Rows the update hook has met, and SQLite's count of rows changed, as
    // at the last mark: a change the hook does not meet (a table emptied
    // whole, a table without rowids) leaves the second ahead of the first.
    std::atomic<qint64> rowsMet{0};
    qint64 rowsMetAtMark = 0;
    qint64 changesAtMark = 0;
    // Grows with each mark that finds a change of a table not known.
    quint64 unknownWrites = 0;
    // The busy handler of ours: its timeout, and the time this wait began.
    bool busyHandler = false;
    int busyTimeout = 0;
    QElapsedTimer waiting;
};

struct Reader
{
    sqlite3 *handle = nullptr;
    QString file;
    std::function<void()> stop;
};

std::mutex mutex;
quint64 serials = 0;
quint64 generations = 0;
// Kept while the program runs: a connection closed leaves a few bytes,
// and a hook never meets one freed.
std::vector<std::unique_ptr<Connection>> connections;
// Each file's tables and the generation of the last commit that wrote them.
std::map<QString, QHash<QString, quint64>> files;
std::vector<Reader> readers;

// The update hook, not the pre-update hook: SQLite gives up its quick
// delete of a whole table (the truncate optimisation) while a pre-update
// hook is set, and the documents empty their work tables whole. Rows it
// deletes that way pass by the update hook; mark() finds them by SQLite's
// count of changes.
void onUpdate(void *context, int, const char *database, const char *table, sqlite3_int64)
{
    auto *connection = static_cast<Connection *>(context);
    connection->rowsMet.fetch_add(1, std::memory_order_relaxed);
    if (qstrcmp(database, "main") != 0 || connection->lastWritten == table)
        return;
    connection->lastWritten = table;
    const std::lock_guard<std::mutex> lock(mutex);
    connection->written.insert(QString::fromUtf8(table).toLower());
}

int onCommit(void *context)
{
    auto *connection = static_cast<Connection *>(context);
    const std::lock_guard<std::mutex> lock(mutex);
    if (!connection->written.isEmpty()) {
        QHash<QString, quint64> &tables = files[connection->file];
        const quint64 generation = ++generations;
        for (const QString &table : std::as_const(connection->written))
            tables.insert(table, generation);
        connection->written.clear();
    }
    connection->lastWritten.clear();
    return 0;
}

void onRollback(void *context)
{
    auto *connection = static_cast<Connection *>(context);
    const std::lock_guard<std::mutex> lock(mutex);
    connection->written.clear();
    connection->lastWritten.clear();
}

int onBusy(void *context, int attempts)
{
    auto *connection = static_cast<Connection *>(context);
    if (attempts == 0)
        connection->waiting.start();
    const int stopped = DatabaseWrites::stopReaders(connection->handle);
    const qint64 waited = connection->waiting.elapsed();
    if (waited >= connection->busyTimeout)
        return 0;
    QThread::msleep(ulong(qMin<qint64>(stopped > 0 ? WaitAfterStop : WaitSlice, connection->busyTimeout - waited)));
    return 1;
}

// The connection's record, made when it is first met; under the mutex.
Connection *connectionOf(sqlite3 *handle)
{
    // A hook of ours still set says the connection is the one met before;
    // none says it is new, though it may have the address of one closed.
    void *previous = sqlite3_commit_hook(handle, nullptr, nullptr);
    Connection *connection = nullptr;
    for (const std::unique_ptr<Connection> &known : connections) {
        if (known.get() == previous && known->handle == handle)
            connection = known.get();
    }
    if (!connection) {
        connections.push_back(std::make_unique<Connection>());
        connection = connections.back().get();
        connection->handle = handle;
        connection->serial = ++serials;
        connection->file = DatabaseWrites::fileOf(handle);
        connection->changesAtMark = sqlite3_total_changes64(handle);
    }
    sqlite3_commit_hook(handle, &onCommit, connection);
    sqlite3_rollback_hook(handle, &onRollback, connection);
    sqlite3_update_hook(handle, &onUpdate, connection);
    return connection;
}

Connection *installedOn(sqlite3 *handle)
{
    for (const std::unique_ptr<Connection> &known : connections) {
        if (known->handle == handle && known->busyHandler)
            return known.get();
    }
    return nullptr;
}

int pragmaValue(sqlite3 *handle, const char *pragma)
{
    sqlite3_stmt *statement = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(handle, pragma, -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

} // namespace

void DatabaseWrites::install(const QSqlDatabase &database)
{
    sqlite3 *handle = SqliteHandle::of(database);
    if (!handle)
        return;
    const int timeout = pragmaValue(handle, "PRAGMA busy_timeout");
    const std::lock_guard<std::mutex> lock(mutex);
    Connection *connection = connectionOf(handle);
    if (timeout <= 0)
        return;
    connection->busyHandler = true;
    connection->busyTimeout = timeout;
    sqlite3_busy_handler(handle, &onBusy, connection);
}

quint64 DatabaseWrites::watch(const QSqlDatabase &database)
{
    return watch(SqliteHandle::of(database));
}

quint64 DatabaseWrites::watch(sqlite3 *handle)
{
    if (!handle)
        return 0;
    const std::lock_guard<std::mutex> lock(mutex);
    return connectionOf(handle)->serial;
}

DatabaseWrites::Mark DatabaseWrites::mark(const QSqlDatabase &database)
{
    Mark mark;
    sqlite3 *handle = SqliteHandle::of(database);
    // Within a transaction of its own the connection sees rows that others
    // (a count's connection) do not yet.
    if (!handle || !sqlite3_get_autocommit(handle))
        return mark;
    mark.connection = watch(handle);
    mark.dataVersion = pragmaValue(handle, "PRAGMA data_version");
    const std::lock_guard<std::mutex> lock(mutex);
    for (const std::unique_ptr<Connection> &known : connections) {
        if (known->serial != mark.connection)
            continue;
        const qint64 changes = sqlite3_total_changes64(handle);
        const qint64 met = known->rowsMet.load();
        if (changes - known->changesAtMark > met - known->rowsMetAtMark)
            ++known->unknownWrites;
        known->changesAtMark = changes;
        known->rowsMetAtMark = met;
        mark.file = known->file;
        mark.unknownWrites = known->unknownWrites;
    }
    const auto tables = files.find(mark.file);
    if (tables != files.end())
        mark.tables = tables->second;
    return mark;
}

bool DatabaseWrites::unchanged(const Mark &then, const Mark &now, const QStringList &tables)
{
    if (!then.isValid() || !now.isValid() || then.connection != now.connection
        || then.dataVersion != now.dataVersion || then.unknownWrites != now.unknownWrites)
        return false;
    for (const QString &table : tables) {
        const QString name = table.toLower();
        if (then.tables.value(name) != now.tables.value(name))
            return false;
    }
    return true;
}

QString DatabaseWrites::fileOf(sqlite3 *connection)
{
    const char *file = connection ? sqlite3_db_filename(connection, "main") : nullptr;
    return file ? QString::fromUtf8(file) : QString();
}

void DatabaseWrites::addReader(sqlite3 *reader, const std::function<void()> &stop)
{
    const QString file = fileOf(reader);
    const std::lock_guard<std::mutex> lock(mutex);
    readers.push_back(Reader{reader, file, stop});
}

void DatabaseWrites::removeReader(sqlite3 *reader)
{
    const std::lock_guard<std::mutex> lock(mutex);
    readers.erase(std::remove_if(readers.begin(), readers.end(),
                                 [reader](const Reader &held) { return held.handle == reader; }),
                  readers.end());
}

int DatabaseWrites::stopReaders(sqlite3 *writer)
{
    const QString file = fileOf(writer);
    if (file.isEmpty())
        return 0;
    const std::lock_guard<std::mutex> lock(mutex);
    int stopped = 0;
    for (const Reader &reader : readers) {
        if (reader.file == file && reader.handle != writer) {
            reader.stop();
            ++stopped;
        }
    }
    return stopped;
}

int DatabaseWrites::busyTimeout(sqlite3 *connection)
{
    const std::lock_guard<std::mutex> lock(mutex);
    const Connection *installed = installedOn(connection);
    return installed ? installed->busyTimeout : -1;
}

bool DatabaseWrites::restoreBusyHandler(sqlite3 *connection)
{
    const std::lock_guard<std::mutex> lock(mutex);
    Connection *installed = installedOn(connection);
    if (!installed)
        return false;
    sqlite3_busy_handler(connection, &onBusy, installed);
    return true;
}
