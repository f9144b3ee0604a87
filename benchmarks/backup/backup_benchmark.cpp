// The export and the import of the backup program against sha1sum of the
// same database files. The export holds a database only while it copies one
// piece of it (8 MiB) into a temporary file, then hashes that copy and runs SQLite's quick
// check over it while it copies it into the archive; the import streams
// every record into a staging folder, checking it on the way and with SQLite's
// quick check (a large record is hashed in one thread while another copies
// and checks it), syncs it and moves it in. Both do the hashing in several
// threads, so they should cost little more than hashing the files once. The
// import's peak memory is measured apart from the rest of the run (Linux).
// Everything happens in a temporary folder with its own settings; sizes and
// rates are in MiB (2^20 bytes).
//
//   backup_benchmark          8 databases of 32 MiB
//   backup_benchmark 4 16     4 databases of 16 MiB
//   backup_benchmark 1 320    one database of 320 MiB (335 MB): the longest
//                             hold of a large database

#include "BackupExport.h"
#include "BackupImport.h"
#include "DataDirectory.h"
#include "Settings.h"
#include "UserDatabaseSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>
#include <functional>

#include <malloc.h>
#include <sys/resource.h>

namespace {

constexpr double MiB = 1024.0 * 1024.0;

// Processor time of this process, or of its finished children, in ms.
qint64 processorTime(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto ms = [](const timeval &t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double mibPerSecond(qint64 bytes, qint64 milliseconds)
{
    return milliseconds > 0 ? double(bytes) / MiB / (double(milliseconds) / 1000.0) : 0.0;
}

// Opens the SQLite database at the path, hands it to the work and closes it;
// false when it could not be opened or the work failed.
bool withDatabase(const QString &path, const std::function<bool(QSqlDatabase &)> &work)
{
    bool done = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                          QStringLiteral("benchmark"));
        database.setDatabaseName(path);
        done = database.open() && work(database);
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchmark"));
    return done;
}

// A register-like database of about the given size: rows of codes, masses,
// texts and small binary values, with an index, as the users' databases have.
bool generateDatabase(QSqlDatabase &database, qint64 size)
{
    QSqlQuery query(database);
    query.exec(QStringLiteral("PRAGMA journal_mode=OFF"));
    query.exec(QStringLiteral("PRAGMA synchronous=OFF"));
    query.exec(QStringLiteral("CREATE TABLE ewidencja(id INTEGER PRIMARY KEY, kod TEXT, "
                              "masa REAL, opis TEXT, dane BLOB)"));
    query.exec(QStringLiteral("CREATE INDEX ewidencja_kod ON ewidencja(kod)"));
    // What the import asks of a user database of the program.
    for (const QString &statement : UserDatabaseSchema::leastStatements(QStringLiteral("5.16.2")))
        query.exec(statement);
    database.transaction();
    query.prepare(QStringLiteral("INSERT INTO ewidencja(kod, masa, opis, dane) VALUES(?, ?, ?, ?)"));
    QRandomGenerator random(20240305);
    QByteArray blob(200, '\0');
    // About 330 bytes a row with its index entry.
    const qint64 rows = size / 330;
    for (qint64 row = 0; row < rows; ++row) {
        random.fillRange(reinterpret_cast<quint32 *>(blob.data()), blob.size() / 4);
        query.addBindValue(QString::number(random.bounded(170000, 200000)));
        query.addBindValue(random.generateDouble() * 1000.0);
        query.addBindValue(QStringLiteral("Odpady z budowy, remontów i demontażu %1").arg(row));
        query.addBindValue(blob);
        query.exec();
    }
    return database.commit();
}

// Makes one copy differ from the others.
bool markDatabase(QSqlDatabase &database, int number)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("UPDATE ewidencja SET opis = ? WHERE id = 1"));
    query.addBindValue(QStringLiteral("Użytkownik %1").arg(number));
    return query.exec();
}

// The process's peak resident memory since the last reset, in bytes; -1
// where the system does not tell.
qint64 peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// Starts measuring the peak memory afresh from the memory in use now.
void resetPeakMemory()
{
    malloc_trim(0);
    QFile references(QStringLiteral("/proc/self/clear_refs"));
    if (references.open(QIODevice::WriteOnly))
        references.write("5");
}

} // namespace

int main(int argc, char *argv[])
{
    // Never the user's own settings or data.
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(root.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("data"))));

    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Brovik"));
    QCoreApplication::setApplicationName(QStringLiteral("Vestrano"));
    const QStringList arguments = QCoreApplication::arguments();
    const int count = arguments.size() > 1 ? arguments.at(1).toInt() : 8;
    const qint64 mebibytes = arguments.size() > 2 ? arguments.at(2).toInt() : 32;

    const QString source = root.filePath(QStringLiteral("source"));
    if (!DataDirectory::prepare(source))
        return 1;
    const QString first = QStringLiteral("databases/user_1.db");
    const qint64 size = mebibytes * 1024 * 1024;
    if (!withDatabase(first, [size](QSqlDatabase &database) {
            return generateDatabase(database, size);
        })) {
        std::printf("the databases could not be generated\n");
        return 1;
    }
    QStringList files;
    qint64 total = 0;
    qint64 largest = 0;
    {
        Settings settings;
        for (int i = 1; i <= count; ++i) {
            const QString path = QStringLiteral("databases/user_%1.db").arg(i);
            const auto mark = [i](QSqlDatabase &database) { return markDatabase(database, i); };
            if (i > 1 && (!QFile::copy(first, path) || !withDatabase(path, mark)))
                return 1;
            settings.setValue(QStringLiteral("users/user_%1/name").arg(i),
                              QStringLiteral("Użytkownik %1").arg(i));
            settings.setValue(QStringLiteral("users/user_%1/database").arg(i), path);
            files.append(QDir::current().absoluteFilePath(path));
            total += QFile(path).size();
            largest = qMax(largest, QFile(path).size());
        }
    }
    std::printf("%d databases, %.1f MiB in all\n", count, double(total) / MiB);

    // Every run finds the files in the page cache: the first read warms it.
    QProcess warm;
    warm.start(QStringLiteral("sha1sum"), files);
    warm.waitForFinished(-1);
    QElapsedTimer timer;
    timer.start();
    qint64 processor = processorTime(RUSAGE_CHILDREN);
    QProcess sha1sum;
    sha1sum.start(QStringLiteral("sha1sum"), files);
    sha1sum.waitForFinished(-1);
    const qint64 hashing = timer.elapsed();
    const qint64 hashingProcessor = processorTime(RUSAGE_CHILDREN) - processor;
    std::printf("sha1sum: %6lld ms, %7.1f MiB/s (processor %lld ms)\n", hashing,
                mibPerSecond(total, hashing), hashingProcessor);

    const QString archive = root.filePath(QStringLiteral("kopia.backup"));
    timer.restart();
    processor = processorTime(RUSAGE_SELF);
    BackupExport backup;
    if (!backup.write(archive) || !backup.unreadableNames().isEmpty()) {
        std::printf("the export failed: %s\n", qPrintable(backup.failureReason()));
        return 1;
    }
    const qint64 exporting = timer.elapsed();
    const qint64 exportingProcessor = processorTime(RUSAGE_SELF) - processor;
    std::printf("export:  %6lld ms, %7.1f MiB/s (processor %lld ms), %.2f times sha1sum\n",
                exporting, mibPerSecond(total, exporting), exportingProcessor,
                hashing > 0 ? double(exporting) / double(hashing) : 0.0);
    std::printf("export held a database for at most %lld ms (the copy of one piece)\n",
                backup.longestHold());

    // The import into a fresh data directory holding one old database.
    const QString target = root.filePath(QStringLiteral("target"));
    if (!DataDirectory::prepare(target))
        return 1;
    QFile old(QStringLiteral("databases/old.db"));
    if (!old.open(QIODevice::WriteOnly) || old.write("stara baza") != 10)
        return 1;
    old.close();
    resetPeakMemory();
    const qint64 before = peakMemory();
    timer.restart();
    processor = processorTime(RUSAGE_SELF);
    {
        BackupImport import;
        if (import.open(archive) != BackupArchive::Status::Read || !import.stage()
                || import.replace() != ImportJournal::Outcome::Finished) {
            std::printf("the import failed\n");
            return 1;
        }
    }
    const qint64 importing = timer.elapsed();
    const qint64 importingProcessor = processorTime(RUSAGE_SELF) - processor;
    const qint64 peak = peakMemory();
    std::printf("import:  %6lld ms, %7.1f MiB/s (processor %lld ms), %.2f times sha1sum\n",
                importing, mibPerSecond(total, importing), importingProcessor,
                hashing > 0 ? double(importing) / double(hashing) : 0.0);
    if (peak >= 0) {
        std::printf("import peak memory: %.1f MiB (%.1f MiB in use before it; "
                    "limit 64 MiB plus one database: %.1f MiB)\n",
                    double(peak) / MiB, double(before) / MiB, 64.0 + double(largest) / MiB);
    }
    QDir::setCurrent(root.path());
    return 0;
}
