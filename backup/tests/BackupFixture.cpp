/*
 * Sets up and inspects the state that backup tests work on: a data directory, the settings that
 * list the users, and small SQLite databases. reset() gives an empty start, users and files are
 * added to it, and snapshot() records the result as a map that can be compared or handed to
 * restore(). Snapshot keys count from the current folder, so that has to be the data directory at
 * both ends. Other helpers take away access rights and build archive entries or raw big-endian
 * bytes.
 */
#include "BackupFixture.h"

#include "UserDatabaseSchema.h"

#include "DataDirectory.h"
#include "Settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

bool BackupFixture::reset(const QString &dataPath)
{
    QDir data(dataPath);
    if (data.exists()) {
        // Folders made read-only by a test must be writable to be removed.
        QDirIterator it(dataPath, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            QFile::setPermissions(it.next(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     | QFileDevice::ExeOwner);
        data.removeRecursively();
    }
    if (!DataDirectory::prepare(dataPath))
        return false;
    Settings settings;
    settings.remove(QString());
    settings.sync();
    return true;
}

void BackupFixture::addUser(const QString &key, const QString &name, const QString &path)
{
    Settings settings;
    settings.beginGroup(QStringLiteral("users/") + key);
    // A null name leaves the setting out altogether, which makes a user without a name; an empty
    // but non-null one is stored.
    if (!name.isNull())
        settings.setValue(QStringLiteral("name"), name);
    settings.setValue(QStringLiteral("database"), path);
    settings.endGroup();
    settings.sync();
}

// The user is registered before the file is written, so a false result still leaves the settings
// entry behind. The folder of the path must exist already, since QFile creates no folders.
bool BackupFixture::addUser(const QString &key, const QString &name, const QString &path,
                            const QByteArray &contents)
{
    addUser(key, name, path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

void BackupFixture::setValue(const QString &key, const QVariant &value)
{
    Settings settings;
    settings.setValue(key, value);
    settings.sync();
}

QVariant BackupFixture::value(const QString &key)
{
    return Settings().value(key);
}

QMap<QString, QByteArray> BackupFixture::snapshot()
{
    QMap<QString, QByteArray> files;
    QFile settings(QSettings().fileName());
    // The settings file is read from disk, not through a settings object, so only values already
    // synced show up here. A file that cannot be opened counts as empty.
    files.insert(QStringLiteral("<settings>"),
                 settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray());
    const QDir here;
    QDirIterator it(here.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                         | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QFile file(path);
        // Folders get a marker in place of contents, so that an empty folder also shows in a
        // comparison and restore() can make it again.
        QByteArray contents = QByteArrayLiteral("<folder>");
        if (!info.isDir())
            contents = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<unreadable>");
        files.insert(here.relativeFilePath(path), contents);
    }
    return files;
}

// Starts from reset(), so files made since the snapshot do not survive. A false result can leave
// the directory partly restored.
bool BackupFixture::restore(const QString &dataPath, const QMap<QString, QByteArray> &snapshot)
{
    if (!reset(dataPath))
        return false;
    // The map is sorted by key, so a folder such as "databases" comes before "databases/user_1.db"
    // inside it.
    for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it) {
        // The settings file is written anew, not over: a store this process
        // keeps open reads it again.
        const bool settings = it.key() == QLatin1String("<settings>");
        const QString path = settings ? QSettings().fileName() : it.key();
        if (!settings && it.value() == "<folder>") {
            if (!QDir().mkpath(path))
                return false;
            continue;
        }
        QFile::remove(path);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

bool BackupFixture::permissionsIgnored()
{
#ifdef Q_OS_UNIX
    // Root passes the permission checks for reading and writing, so taking rights away would not
    // make a file operation fail.
    return geteuid() == 0;
#else
    return false;
#endif
}

// As root, an empty folder takes the file's place, because QFile cannot open a folder for reading.
// The file's contents are lost in that case, while otherwise only the rights change.
bool BackupFixture::makeUnreadable(const QString &path)
{
    if (!permissionsIgnored())
        return QFile::setPermissions(path, QFileDevice::WriteOwner);
    return QFile::remove(path) && QDir().mkdir(path);
}

// As root, a plain file takes the folder's place, so nothing can be created beneath that path.
// Whatever the folder held is deleted; without root it stays and can still be read.
bool BackupFixture::makeReadOnly(const QString &folder)
{
    if (!permissionsIgnored())
        return QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (!QDir(folder).removeRecursively())
        return false;
    QFile file(folder);
    return file.open(QIODevice::WriteOnly) && file.write("not a folder") > 0;
}

QStringList BackupFixture::userDatabaseStatements()
{
    return UserDatabaseSchema::leastStatements(QStringLiteral("5.16.2"));
}

QByteArray BackupFixture::database(const QString &text, int rows, bool foreign)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fixture.db"));
    {
        // The connection and query objects live in this inner block because removeDatabase() needs
        // them gone; otherwise Qt warns that the connection is still in use.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                          QStringLiteral("backup-fixture"));
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            query.exec(QStringLiteral("CREATE TABLE t(x TEXT)"));
            // What makes it a user database of the program.
            if (!foreign) {
                for (const QString &statement : userDatabaseStatements())
                    query.exec(statement);
            }
            // One transaction spares a separate commit for each row, which matters when many rows
            // are asked for to get a large file.
            database.transaction();
            query.prepare(QStringLiteral("INSERT INTO t(x) VALUES(?)"));
            for (int i = 0; i < rows; ++i) {
                query.addBindValue(text);
                query.exec();
            }
            database.commit();
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("backup-fixture"));
    QFile file(path);
    // Read only after the connection is closed, when the file holds all committed rows. An empty
    // result means that the file could not be read.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList BackupFixture::rows(const QString &path)
{
    QStringList texts;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                          QStringLiteral("backup-fixture-rows"));
        database.setDatabaseName(path);
        // Read-only, so that looking at a database neither changes it nor creates a missing one. A
        // failed open or query gives an empty list, the same as a table without rows.
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (database.open()) {
            QSqlQuery query(QStringLiteral("SELECT x FROM t ORDER BY rowid"), database);
            while (query.next())
                texts.append(query.value(0).toString());
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("backup-fixture-rows"));
    return texts;
}

BackupArchive::Entry BackupFixture::entry(const QString &key, const QString &name,
                                          const QString &path, const QByteArray &contents)
{
    BackupArchive::Entry entry;
    entry.key = key;
    entry.name = name;
    entry.path = path;
    // Checksum and size are both derived from the contents, so the entry agrees with itself.
    entry.checksum = BackupArchive::checksum(contents);
    entry.size = contents.size();
    entry.contents = contents;
    return entry;
}

BackupArchive::Entry BackupFixture::unreadableEntry(const QString &key, const QString &name,
                                                    const QString &path, qint64 size)
{
    BackupArchive::Entry entry;
    entry.key = key;
    entry.name = name;
    entry.path = path;
    entry.checksum = BackupArchive::unreadableChecksum();
    // The contents stay null, which marks a database that could not be read, as opposed to an
    // empty one. The size is whatever the caller claims.
    entry.size = size;
    return entry;
}

QByteArray BackupFixture::bigEndian64(qint64 value)
{
    QByteArray bytes(8, '\0');
    // The highest byte comes first on every machine: 258 gives six zero bytes, then 01 02.
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray BackupFixture::utf16(const QString &text)
{
    QByteArray bytes;
    // Each UTF-16 unit gives two bytes, high one first, with no byte order mark or length: "ż"
    // (U+017C) becomes 01 7C. A character beyond U+FFFF is two units and so takes four bytes.
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes;
}
