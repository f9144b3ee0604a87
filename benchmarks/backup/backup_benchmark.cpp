// The export of the backup program against sha1sum of the same database
// files: the export reads every database once and takes its checksum from
// the same bytes it writes into the archive, so it should cost little more
// than hashing alone. Then the import of that archive into a fresh data
// directory. Everything happens in a temporary folder with its own settings.
//
//   backup_benchmark          8 databases of 32 MiB
//   backup_benchmark 4 16     4 databases of 16 MiB

#include "BackupExport.h"
#include "BackupImport.h"
#include "DataDirectory.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

#include <sys/resource.h>

namespace {

// Processor time of this process, or of its finished children, in ms.
qint64 processorTime(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto ms = [](const timeval &t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double megabytesPerSecond(qint64 bytes, qint64 milliseconds)
{
    return milliseconds > 0 ? double(bytes) / (1024.0 * 1024.0) / (double(milliseconds) / 1000.0)
                            : 0.0;
}

// A database-like file: pages of random bytes with long runs of zeros, as
// SQLite files have.
QByteArray generatedDatabase(qint64 size, QRandomGenerator &random)
{
    QByteArray bytes(qsizetype(size), '\0');
    const qsizetype page = 4096;
    for (qsizetype start = 0; start + page <= bytes.size(); start += page) {
        const qsizetype used = page / 2 + random.bounded(int(page / 2));
        random.fillRange(reinterpret_cast<quint32 *>(bytes.data() + start), used / 4);
    }
    return bytes;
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
    const qint64 megabytes = arguments.size() > 2 ? arguments.at(2).toInt() : 32;

    const QString source = root.filePath(QStringLiteral("source"));
    if (!DataDirectory::prepare(source))
        return 1;
    QRandomGenerator random(20240305);
    QStringList files;
    qint64 total = 0;
    {
        Settings settings;
        for (int i = 1; i <= count; ++i) {
            const QString path = QStringLiteral("databases/user_%1.db").arg(i);
            QFile file(path);
            const QByteArray contents = generatedDatabase(megabytes * 1024 * 1024, random);
            if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
                return 1;
            settings.setValue(QStringLiteral("users/user_%1/name").arg(i),
                              QStringLiteral("Użytkownik %1").arg(i));
            settings.setValue(QStringLiteral("users/user_%1/database").arg(i), path);
            files.append(QDir::current().absoluteFilePath(path));
            total += contents.size();
        }
    }
    std::printf("%d databases, %.0f MiB in all\n", count, double(total) / (1024.0 * 1024.0));

    // Both runs find the files in the page cache: the first read warms it.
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

    const QString archive = root.filePath(QStringLiteral("kopia.backup"));
    timer.restart();
    processor = processorTime(RUSAGE_SELF);
    BackupExport backup;
    if (!backup.write(archive)) {
        std::printf("the export failed\n");
        return 1;
    }
    const qint64 exporting = timer.elapsed();
    const qint64 exportingProcessor = processorTime(RUSAGE_SELF) - processor;
    std::printf("sha1sum: %6lld ms, %7.1f MB/s (processor %lld ms)\n", hashing,
                megabytesPerSecond(total, hashing), hashingProcessor);
    std::printf("export:  %6lld ms, %7.1f MB/s (processor %lld ms), %.2f times sha1sum "
                "(processor %.2f times)\n",
                exporting, megabytesPerSecond(total, exporting), exportingProcessor,
                hashing > 0 ? double(exporting) / double(hashing) : 0.0,
                hashingProcessor > 0 ? double(exportingProcessor) / double(hashingProcessor) : 0.0);

    // The import into a fresh data directory holding one old database.
    const QString target = root.filePath(QStringLiteral("target"));
    if (!DataDirectory::prepare(target))
        return 1;
    QFile old(QStringLiteral("databases/old.db"));
    if (!old.open(QIODevice::WriteOnly) || old.write("stara baza") != 10)
        return 1;
    old.close();
    timer.restart();
    processor = processorTime(RUSAGE_SELF);
    {
        BackupImport import;
        if (import.read(archive) != BackupArchive::Status::Read || !import.damagedNames().isEmpty()
                || !import.stage() || !import.protect() || !import.replace()) {
            std::printf("the import failed\n");
            return 1;
        }
    }
    const qint64 importing = timer.elapsed();
    std::printf("import:  %6lld ms, %7.1f MB/s (processor %lld ms)\n", importing,
                megabytesPerSecond(total, importing), processorTime(RUSAGE_SELF) - processor);
    QDir::setCurrent(root.path());
    return 0;
}
