// Writes the fuzz target's small seeds: archives of both versions whose users
// hold tiny databases (two of SQLite's smallest pages), so that each fits the
// run's -max_len whole and the fuzzer starts from archives with users, not
// from headers cut short. The archives written by earlier versions beside
// them are the import's tests' and too long for the run.
//
//   build-fuzz/bin/backup_fuzz_seeds backup/fuzz/corpus
#include "BackupArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using Entry = BackupArchive::Entry;

// A database of 512-byte pages holding one table of one row.
QByteArray tinyDatabase(const QString &folder, const QString &text)
{
    const QString path = folder + QStringLiteral("/") + text + QStringLiteral(".db");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), text);
        db.setDatabaseName(path);
        if (!db.open())
            return QByteArray();
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("PRAGMA page_size = 512"))
                || !query.exec(QStringLiteral("CREATE TABLE notes (text TEXT)"))
                || !query.prepare(QStringLiteral("INSERT INTO notes VALUES (?)")))
            return QByteArray();
        query.addBindValue(text);
        if (!query.exec())
            return QByteArray();
    }
    QSqlDatabase::removeDatabase(text);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Entry user(int number, const QString &name, const QByteArray &contents)
{
    Entry entry;
    entry.key = QStringLiteral("user_%1").arg(number);
    entry.name = name;
    entry.path = QStringLiteral("databases/user_%1.db").arg(number);
    entry.checksum = contents.isNull() ? BackupArchive::unreadableChecksum()
                                       : BackupArchive::checksum(contents);
    entry.size = contents.isNull() ? 0 : contents.size();
    entry.contents = contents;
    return entry;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir temp;
    if (argc != 2 || !temp.isValid())
        return 2;
    const QByteArray first = tinyDatabase(temp.path(), QStringLiteral("pierwszy"));
    const QByteArray second = tinyDatabase(temp.path(), QStringLiteral("drugi"));
    if (first.isEmpty() || second.isEmpty())
        return 1;
    const Entry administrator = user(1, QStringLiteral("Administrator"), first);
    const Entry office = user(2, QStringLiteral("Biuro"), second);
    // A user whose database could not be read, one without a name setting
    // and one whose database is empty.
    const Entry unreadable = user(2, QStringLiteral("Nieczytelna"), QByteArray());
    const Entry unnamed = user(3, QString(), second);
    const Entry empty = user(4, QStringLiteral("Pusta"), QByteArray(""));

    using Version = BackupArchive::Version;
    const struct
    {
        const char *file;
        QList<Entry> entries;
        Version version;
    } seeds[] = {
        { "tiny-one-user.backup", { administrator }, Version::First },
        { "tiny-two-users.backup", { administrator, office }, Version::First },
        { "tiny-sealed-one-user.backup", { administrator }, Version::Sealed },
        { "tiny-sealed-two-users.backup", { administrator, office }, Version::Sealed },
        { "tiny-unreadable-unnamed-empty.backup", { administrator, unreadable, unnamed, empty },
          Version::First },
        { "tiny-sealed-unreadable-unnamed-empty.backup",
          { administrator, unreadable, unnamed, empty }, Version::Sealed },
    };
    for (const auto &seed : seeds) {
        const QByteArray bytes = BackupArchive::toBytes(seed.entries, seed.version);
        QFile file(QDir(QString::fromLocal8Bit(argv[1])).filePath(QString::fromLatin1(seed.file)));
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
        std::printf("%s: %lld bytes\n", seed.file, static_cast<long long>(bytes.size()));
    }
    return 0;
}
