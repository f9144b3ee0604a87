#include "DatabaseSnapshot.h"

#include "BackupArchive.h"
#include "Logging.h"
#include "QuickCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUrl>
#include <QVariant>

#include <atomic>

namespace {

std::atomic<int> snapshotNumber{ 0 };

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

} // namespace

DatabaseSnapshot::DatabaseSnapshot(const QString &path)
    : m_connection(QStringLiteral("backup-snapshot-%1").arg(++snapshotNumber))
{
    if (!QFileInfo(path).isFile()) {
        qCDebug(lcHelper) << "no database file" << path;
        return;
    }
    if (!open(path, QStringLiteral("rw")))
        return;
    QString journalMode;
    if (!exec(QStringLiteral("PRAGMA journal_mode"), &journalMode))
        return;
    if (journalMode.compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0) {
        m_valid = copyLoggedDatabase();
        return;
    }
    // The first read takes the shared lock that the transaction keeps to its
    // end: no writer can change the file from here on.
    if (!exec(QStringLiteral("BEGIN")) || !exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return;
    m_file = path;
    m_size = QFileInfo(path).size();
    m_valid = true;
}

DatabaseSnapshot::~DatabaseSnapshot()
{
    close();
}

bool DatabaseSnapshot::check()
{
    return m_valid && QuickCheck::problems(QSqlDatabase::database(m_connection, false)).isEmpty();
}

bool DatabaseSnapshot::open(const QString &path, const QString &mode)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    database.setConnectOptions(QString::fromLatin1(ConnectOptions));
    database.setDatabaseName(databaseUri(path, mode));
    if (!database.open()) {
        qCDebug(lcHelper) << "database not opened" << path << database.lastError().text();
        return false;
    }
    // The quick check reads every page: mapped into memory (as much as an
    // archive can hold) they are not copied one by one, which halves its time.
    return exec(QStringLiteral("PRAGMA mmap_size=%1").arg(BackupArchive::MaximumSize));
}

bool DatabaseSnapshot::exec(const QString &statement, QString *firstValue)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(statement)) {
        qCDebug(lcHelper) << "execute error" << query.lastError().text() << statement;
        return false;
    }
    if (firstValue)
        *firstValue = query.next() ? query.value(0).toString() : QString();
    return true;
}

bool DatabaseSnapshot::copyLoggedDatabase()
{
    // SQLite writes one committed state of the database and its log into an
    // empty file.
    m_copy = std::make_unique<QTemporaryFile>(
            QDir::temp().filePath(QStringLiteral("vestrano-snapshot-XXXXXX.db")));
    if (!m_copy->open()) {
        qCDebug(lcHelper) << "no temporary file" << m_copy->errorString();
        return false;
    }
    m_copy->close();
    {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        query.prepare(QStringLiteral("VACUUM INTO ?"));
        query.addBindValue(m_copy->fileName());
        if (!query.exec()) {
            qCDebug(lcHelper) << "execute error" << query.lastError().text() << query.lastQuery();
            return false;
        }
    }
    close();
    if (!open(m_copy->fileName(), QStringLiteral("ro")))
        return false;
    m_file = m_copy->fileName();
    m_size = QFileInfo(m_file).size();
    return true;
}

void DatabaseSnapshot::close()
{
    {
        QSqlDatabase database = QSqlDatabase::database(m_connection, false);
        if (database.isOpen()) {
            // Ends the read transaction, when one is open.
            QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(m_connection);
}
