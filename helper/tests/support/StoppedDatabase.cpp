/*
 * Leaves a database as a writer that died mid-work would, and reads such a file afterwards.
 * Stopping works on a temporary copy: the statements run there, and the copy and its companion
 * file replace the original while the connection is still open, because an orderly close would
 * clear the companion away. The two readers open the file anew, so SQLite first recovers from what
 * lies beside it.
 */
#include "StoppedDatabase.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>

namespace {

// Runs the work on a connection of its own to the file.
void onConnection(const QString &path, const std::function<void(QSqlDatabase &)> &work)
{
    // One fixed name serves each call, so the work must not call this again: a second addDatabase
    // of the name replaces the connection in use.
    const QString name = QStringLiteral("stopped-database");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        if (database.open())
            work(database);
        database.close();
    }
    // Done after the block has destroyed its handle, as Qt warns of a connection still in use
    // while one lives.
    QSqlDatabase::removeDatabase(name);
}

} // namespace

bool StoppedDatabase::stop(const QString &path, Leftover leftover, const QStringList &statements)
{
    // The database is worked on under another name; its files are copied
    // back at the moment a stop would leave them.
    QTemporaryDir folder;
    const QString working = folder.filePath(QStringLiteral("working.db"));
    const QString companion = leftover == Leftover::HotJournal ? QStringLiteral("-journal")
                                                               : QStringLiteral("-wal");
    if (!QFile::copy(path, working))
        return false;
    bool stopped = false;
    onConnection(working, [&](QSqlDatabase &database) {
        QSqlQuery query(database);
        bool done = true;
        if (leftover == Leftover::Log) {
            done = query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && query.next()
                    && query.value(0).toString() == QLatin1String("wal")
                    && query.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"))
                    && query.exec(QStringLiteral("BEGIN"));
        } else {
            // A change larger than the page cache spills into the file
            // before it is committed.
            done = query.exec(QStringLiteral("PRAGMA cache_size=2"))
                    && query.exec(QStringLiteral("BEGIN"));
        }
        for (const QString &statement : statements)
            done = done && query.exec(statement);
        if (leftover == Leftover::Log)
            done = done && query.exec(QStringLiteral("COMMIT"));
        // An empty or missing companion ends the chain before the original is touched. The
        // original is removed first because QFile::copy doesn't overwrite.
        stopped = done && QFileInfo(working + companion).size() > 0 && QFile::remove(path)
                && QFile::copy(working, path) && QFile::copy(working + companion, path + companion);
        if (!done)
            qWarning() << "stopped database not made" << query.lastError().text() << query.lastQuery();
        // Undoes only the working copy; the files at the path already hold the unfinished change.
        if (leftover == Leftover::HotJournal)
            query.exec(QStringLiteral("ROLLBACK"));
    });
    return stopped;
}

QString StoppedDatabase::integrity(const QString &path)
{
    QString result = QStringLiteral("not opened");
    onConnection(path, [&result](QSqlDatabase &database) {
        QSqlQuery query(database);
        if (!query.exec(QStringLiteral("PRAGMA integrity_check"))) {
            result = query.lastError().text();
            return;
        }
        QStringList lines;
        while (query.next())
            lines.append(query.value(0).toString());
        result = lines.join(QLatin1Char('\n'));
    });
    return result;
}

int StoppedDatabase::rows(const QString &path, const QString &table)
{
    int rows = -1;
    onConnection(path, [&rows, &table](QSqlDatabase &database) {
        QSqlQuery query(database);
        if (query.exec(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)) && query.next())
            rows = query.value(0).toInt();
    });
    return rows;
}
