#include "DatabaseFile.h"

#include "Logging.h"
#include "QuickCheck.h"
#include "Sql.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <atomic>

namespace {

std::atomic<int> databaseFileConnections{ 0 };

// A connection of its own to the file for the work, in the calling thread;
// removed again when the work is done.
template <typename Work>
void withConnection(const QString &path, const QString &options, Work work)
{
    const QString name =
            QStringLiteral("databasefile-%1").arg(databaseFileConnections.fetch_add(1));
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setConnectOptions(options);
        database.setDatabaseName(path);
        work(database);
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Runs a statement; its failure goes to the debug log and is returned.
QString failure(QSqlQuery &query, const QString &statement)
{
    if (query.exec(statement))
        return QString();
    const QString error = query.lastError().text();
    qCDebug(lcHelper).noquote() << QLatin1Char('"') + error + QLatin1Char('"')
                                << QLatin1Char('"') + statement + QLatin1Char('"');
    return error.isEmpty() ? QStringLiteral("unknown error") : error;
}

// True when the file begins as every SQLite database does.
bool isSQLiteFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

// Where SQLite keeps the journal and the log of the database at the path:
// beside the file a symbolic link points to, not beside the link.
QString sqliteFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
}

} // namespace

QStringList DatabaseFile::companionSuffixes()
{
    return { QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm") };
}

bool DatabaseFile::isCompanionName(const QString &path)
{
    for (const QString &suffix : companionSuffixes()) {
        if (path.endsWith(suffix) && path.size() > suffix.size())
            return true;
    }
    return false;
}

void DatabaseFile::remove(const QString &path)
{
    QFile::remove(path);
    for (const QString &suffix : companionSuffixes())
        QFile::remove(path + suffix);
}

bool DatabaseFile::hasPendingChanges(const QString &path)
{
    const QString file = sqliteFile(path);
    return QFileInfo(file + QStringLiteral("-journal")).size() > 0
            || QFileInfo(file + QStringLiteral("-wal")).size() > 0;
}

bool DatabaseFile::settle(const QString &path)
{
    if (!hasPendingChanges(path))
        return true;
    // SQLite is let at a file of its own only: it would take a log or journal
    // beside another kind of file for garbage and drop it.
    if (!isSQLiteFile(path))
        return false;
    withConnection(path, QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"),
                   [&path](QSqlDatabase &database) {
        if (!database.open()) {
            qCDebug(lcHelper) << "database not settled" << path << database.lastError().text();
            return;
        }
        QSqlQuery query(database);
        // The first read takes the lock under which SQLite rolls a hot
        // journal back into the file.
        if (!failure(query, QStringLiteral("SELECT count(*) FROM sqlite_master")).isEmpty())
            return;
        if (!failure(query, QStringLiteral("PRAGMA journal_mode")).isEmpty() || !Sql::next(query))
            return;
        if (query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
            failure(query, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    });
    const bool settled = !hasPendingChanges(path);
    if (!settled)
        qCDebug(lcHelper) << "database keeps its journal or log" << path;
    return settled;
}

FileCopy::Result DatabaseFile::copy(const QString &source, const QString &target,
                                    const FileCopy::Progress &progress)
{
    settle(source);
    FileCopy::Result result = FileCopy::copy(source, target, progress);
    if (!result.written)
        return result;
    // What the source keeps beside it all the same goes beside the copy,
    // where SQLite puts it into the copy.
    const QString kept = sqliteFile(source);
    bool companionCopied = false;
    for (const QString &suffix : { QStringLiteral("-journal"), QStringLiteral("-wal") }) {
        if (QFileInfo(kept + suffix).size() <= 0)
            continue;
        const FileCopy::Result companion = FileCopy::copy(kept + suffix, target + suffix);
        if (!companion.written) {
            DatabaseFile::remove(target);
            return companion;
        }
        companionCopied = true;
    }
    if (!companionCopied)
        return result;
    if (!settle(target)) {
        DatabaseFile::remove(target);
        FileCopy::Result failed;
        failed.error = SystemError(0, QStringLiteral("the copy keeps its journal"));
        return failed;
    }
    // The copy's own bytes now.
    result.checksum = FileCopy::checksum(target);
    result.bytes = QFileInfo(target).size();
    result.written = !result.checksum.isEmpty();
    if (!result.written)
        DatabaseFile::remove(target);
    return result;
}

QString DatabaseFile::problems(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QStringLiteral("no such file");
    QString problems;
    withConnection(path, QStringLiteral("QSQLITE_OPEN_READONLY"),
                   [&problems](QSqlDatabase &database) {
        if (!database.open()) {
            problems = database.lastError().text();
            return;
        }
        QSqlQuery query(database);
        problems = failure(query, QStringLiteral("SELECT count(*) FROM sqlite_master"));
        // The quick check reads every page: mapped into memory (up to 2 GiB)
        // they are not copied one by one, which halves its time.
        if (problems.isEmpty())
            problems = failure(query, QStringLiteral("PRAGMA mmap_size=2147483647"));
        if (problems.isEmpty())
            problems = QuickCheck::problems(database);
    });
    return problems;
}

QStringList DatabaseFile::damagedTables(const QString &path, const TablesChecked &progress)
{
    QStringList damaged;
    if (!QFileInfo(path).isFile())
        return damaged;
    withConnection(path, QStringLiteral("QSQLITE_OPEN_READONLY"), [&damaged, &progress](QSqlDatabase &database) {
        if (!database.open())
            return;
        QSqlQuery tables(database);
        if (!failure(tables, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' "
                                            "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name")).isEmpty())
            return;
        QStringList names;
        while (Sql::next(tables))
            names.append(tables.value(0).toString());
        // A table another program holds from the check is no damaged one:
        // its readers meet the lock themselves.
        int checked = 0;
        for (const QString &name : std::as_const(names)) {
            if (progress)
                progress(checked++, int(names.size()));
            int code = 0;
            if (!QuickCheck::problems(database, &code, name).isEmpty() && code != SQLITE_BUSY
                && code != SQLITE_LOCKED)
                damaged.append(name);
        }
        if (progress)
            progress(checked, int(names.size()));
    });
    return damaged;
}
