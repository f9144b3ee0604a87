#include "DatabaseSnapshot.h"

#include "DatabaseErrors.h"
#include "FileCopy.h"
#include "Sql.h"
#include "TemporaryFiles.h"
#include "Logging.h"
#include "UserDatabaseSchema.h"
#include "WriteFailure.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <sqlite3.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<int> snapshotNumber{ 0 };

// The bytes copied under one read transaction: a writer waits at most for
// their copy, whatever the database's size.
constexpr qint64 StepBytes = 8 * FileCopy::BlockSize;
// Copies in steps started over because a writer committed between two.
constexpr int SteppedAttempts = 3;
// SQLite's file change counter in the database header.
constexpr qint64 ChangeCounterOffset = 24;
constexpr int ChangeCounterLength = 4;

// A writer of the main program keeps its lock for one statement or one
// transaction; waiting longer than this for it means something is wrong.
const char *const ConnectOptions = "QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=10000";

// The database as an SQLite URI, so that the open mode can be given: "rw"
// never creates a missing file.
QString databaseUri(const QString &path, const QString &mode)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)
            + QStringLiteral("?mode=") + mode;
}

// Runs a statement of the connection, reading its first value when asked;
// its failure goes to the debug log and is counted (Sql).
bool execute(const QString &connection, const QString &statement, QString *firstValue = nullptr)
{
    QSqlQuery query(QSqlDatabase::database(connection, false));
    if (!Sql::exec(query, statement))
        return false;
    if (!firstValue)
        return true;
    const bool read = Sql::next(query);
    *firstValue = read ? query.value(0).toString() : QString();
    return read;
}

// Opens a connection of the name to the database in the mode; the caller
// removes it.
bool openConnection(const QString &connection, const QString &path, const QString &mode)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    database.setConnectOptions(QString::fromLatin1(ConnectOptions));
    database.setDatabaseName(databaseUri(path, mode));
    if (!database.open()) {
        qCDebug(lcHelper) << "database not opened" << path << database.lastError().text();
        return false;
    }
    return true;
}

void closeConnection(const QString &connection)
{
    {
        QSqlDatabase database = QSqlDatabase::database(connection, false);
        if (database.isOpen()) {
            // Ends the read transaction, when one is open.
            QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
}

} // namespace

DatabaseSnapshot::DatabaseSnapshot(const QString &path, const QString &folder,
                                   TemporaryFiles &files)
    : m_connection(QStringLiteral("backup-snapshot-%1").arg(++snapshotNumber))
{
    if (!QFileInfo(path).isFile()) {
        qCDebug(lcHelper) << "no database file" << path;
        return;
    }
    m_roomBefore = WriteFailure::room(folder);
    SystemError error;
    m_file = files.create(QDir(folder).filePath(filePattern()), &error);
    if (m_file.isEmpty()) {
        failedWriting(error);
        return;
    }
    {
        // The first failure tells whether another program held the database
        // all the while the copy waited for it.
        const DatabaseErrors::Watch failures;
        m_valid = take(path);
        m_held = !m_valid && failures.failed()
                && (failures.code() == SQLITE_BUSY || failures.code() == SQLITE_LOCKED);
    }
    closeConnection(m_connection);
    if (m_valid)
        m_size = QFileInfo(m_file).size();
    // A copy that stopped for want of room is the folder's failure, whatever
    // the system called it (weighed against the room before the copy: the
    // part written takes room of its own).
    else if (!m_writeFailed && !WriteFailure::lackOfRoom(QFileInfo(path).size(), m_roomBefore).isEmpty())
        failedWriting(SystemError());
}

DatabaseSnapshot::~DatabaseSnapshot()
{
    if (!m_file.isEmpty())
        QFile::remove(m_file);
}

QString DatabaseSnapshot::filePattern()
{
    return QStringLiteral("vestrano-snapshot-XXXXXXXX.db");
}

bool DatabaseSnapshot::check() const
{
    if (!m_valid)
        return false;
    // The import takes only a user database of the program, by the same
    // check; the main program opens nothing else either.
    const QString problems = UserDatabaseSchema::checkedFileProblems(m_file);
    if (!problems.isEmpty()) {
        qCDebug(lcHelper) << "no user database" << problems;
        return false;
    }
    return true;
}

bool DatabaseSnapshot::take(const QString &path)
{
    if (!openConnection(m_connection, path, QStringLiteral("rw")))
        return false;
    QString journalMode;
    if (!execute(m_connection, QStringLiteral("PRAGMA journal_mode"), &journalMode))
        return false;
    if (journalMode.compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
        return copyLogged();
    for (int attempt = 0; attempt < SteppedAttempts; ++attempt) {
        const Stepped stepped = copyInSteps(path);
        if (stepped != Stepped::Changed)
            return stepped == Stepped::Copied;
    }
    // Written to between the steps every time: held for the whole copy.
    qCDebug(lcHelper) << "database changed during every stepped copy" << path;
    return copyHeld(path);
}

DatabaseSnapshot::Stepped DatabaseSnapshot::copyInSteps(const QString &path)
{
    // Open across the steps: closing a handle of the file while SQLite holds
    // a lock on it would drop that lock.
    QFile source(path);
    QFile::remove(m_file);
    QFile target(m_file);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qCDebug(lcHelper) << "database not read" << path << source.errorString();
        return Stepped::Failed;
    }
    if (!target.open(QIODevice::NewOnly | QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        failedWriting(SystemError::of(target));
        qCDebug(lcHelper) << "snapshot not created" << m_file << m_writeError;
        return Stepped::Failed;
    }
    QByteArray counter;
    qint64 size = -1;
    qint64 copied = 0;
    do {
        QElapsedTimer held;
        held.start();
        // Each step under a read transaction: no writer changes the file
        // meanwhile, and one that committed since the first step has
        // changed SQLite's change counter in the file's header (a hot
        // journal is rolled back by the first read, counter and all).
        if (!execute(m_connection, QStringLiteral("BEGIN"))
                || !execute(m_connection, QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            execute(m_connection, QStringLiteral("ROLLBACK"));
            return Stepped::Failed;
        }
        QByteArray now(ChangeCounterLength, '\0');
        const bool counted = source.seek(ChangeCounterOffset)
                && source.read(now.data(), ChangeCounterLength) >= 0;
        const qint64 length = source.size();
        if (size < 0) {
            counter = now;
            size = length;
        }
        const bool changed = !counted || now != counter || length != size;
        bool readFailed = false;
        const qint64 piece = qMin(StepBytes, size - copied);
        const bool written = changed
                || FileCopy::appendRange(source, copied, piece, target, FileCopy::Progress(),
                                         &readFailed);
        // Taken before SQLite's calls below leave causes of their own.
        const SystemError failure = written ? SystemError() : SystemError::of(target);
        execute(m_connection, QStringLiteral("ROLLBACK"));
        m_heldFor = qMax(m_heldFor, held.elapsed());
        if (changed)
            return Stepped::Changed;
        if (!written) {
            qCDebug(lcHelper) << "snapshot not copied" << path << failure;
            if (!readFailed)
                failedWriting(failure);
            return Stepped::Failed;
        }
        copied += piece;
    } while (copied < size);
    if (!target.flush()) {
        failedWriting(SystemError::of(target));
        return Stepped::Failed;
    }
    return Stepped::Copied;
}

bool DatabaseSnapshot::copyHeld(const QString &path)
{
    QElapsedTimer held;
    held.start();
    // The first read takes the shared lock that the transaction keeps to its
    // end: no writer can change the file until the copy is done. A hot
    // journal is rolled back before.
    if (!execute(m_connection, QStringLiteral("BEGIN"))
            || !execute(m_connection, QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return false;
    QFile source(path);
    bool copied = source.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (copied) {
        QFile::remove(m_file);
        const FileCopy::Result result = FileCopy::duplicate(source, m_file);
        copied = result.written;
        if (!copied) {
            qCDebug(lcHelper) << "snapshot not copied" << path << result.error;
            if (!result.readFailed)
                failedWriting(result.error);
        }
    } else {
        qCDebug(lcHelper) << "database not read" << path << source.errorString();
    }
    source.close();
    execute(m_connection, QStringLiteral("ROLLBACK"));
    m_heldFor = qMax(m_heldFor, held.elapsed());
    return copied;
}

bool DatabaseSnapshot::copyLogged()
{
    // SQLite writes one committed state of the database and its log into an
    // empty file; readers of a logged database never hold up its writers.
    QFile::remove(m_file);
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("VACUUM INTO ?"));
    query.addBindValue(m_file);
    if (!query.exec()) {
        qCDebug(lcHelper) << "execute error" << query.lastError().text() << query.lastQuery();
        // A full disk: the copy, not the database, ran out of room.
        const SystemError failure = SystemError::of(query.lastError());
        if (failure.code() == ENOSPC)
            failedWriting(failure);
        return false;
    }
    return true;
}

void DatabaseSnapshot::failedWriting(const SystemError &error)
{
    m_writeFailed = true;
    m_writeError = error;
}
