#include "BackupArchive.h"
#include "BackupExport.h"
#include "BackupFixture.h"

#include "TemporaryFiles.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

// Rows a writer's transaction adds; a committed state holds a multiple.
constexpr int Batch = 50;
// The rows the writer adds at most: about 40 MB, twice the larger database
// it starts from.
constexpr int MostRowsAdded = 40000;

// Runs a statement of a connection; false (and a warning) when it fails.
bool run(QSqlQuery &query, const QString &statement)
{
    if (query.exec(statement))
        return true;
    qWarning() << statement << query.lastError().text();
    return false;
}

// What an archived database holds: its check's verdict, its rows and the
// row count its own bookkeeping says it committed.
struct Archived
{
    QString check;
    qint64 rows = -1;
    qint64 committed = -2;
};

const QString UserDatabase = QStringLiteral("databases/user_1.db");

// Enters the one user of the tests and opens a connection of the name to its
// database, running the statements; false when one fails.
bool openUserDatabase(const QString &connection, const QStringList &statements)
{
    BackupFixture::addUser(QStringLiteral("user_1"), QStringLiteral("Administrator"), UserDatabase);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    database.setDatabaseName(UserDatabase);
    if (!database.open())
        return false;
    QSqlQuery query(database);
    // What makes it a user database of the program, which the export checks.
    const QStringList all = BackupFixture::userDatabaseStatements() + statements;
    return std::all_of(all.cbegin(), all.cend(),
                       [&query](const QString &statement) { return run(query, statement); });
}

void closeDatabase(const QString &connection)
{
    QSqlDatabase::database(connection, false).close();
    QSqlDatabase::removeDatabase(connection);
}

Archived inspect(const QString &path)
{
    Archived archived;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                          QStringLiteral("inspect"));
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec(QStringLiteral("PRAGMA quick_check")) && query.next())
                archived.check = query.value(0).toString();
            if (query.exec(QStringLiteral("SELECT count(*) FROM wpisy")) && query.next())
                archived.rows = query.value(0).toLongLong();
            if (query.exec(QStringLiteral("SELECT n FROM stan")) && query.next())
                archived.committed = query.value(0).toLongLong();
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return archived;
}

// Another process's program, as far as the database sees it: a connection
// of its own in a thread of its own, committing batches of rows and changes
// to rows all over the file as fast as it can.
class Writer
{
public:
    explicit Writer(const QString &path)
        : m_thread([this, path] { write(path); })
    {
    }

    ~Writer()
    {
        m_stop = true;
        m_thread.join();
    }

    int commits() const { return m_commits; }
    bool failed() const { return m_failed; }

private:
    void write(const QString &path)
    {
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                              QStringLiteral("writer"));
            database.setDatabaseName(path);
            database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
            if (!database.open()) {
                m_failed = true;
                return;
            }
            QSqlQuery query(database);
            // Commits are not synced: as many as possible while the export reads.
            run(query, QStringLiteral("PRAGMA synchronous=OFF"));
            QRandomGenerator random(67);
            QByteArray payload(1000, '\0');
            // The database grows up to a bound, then its rows change only:
            // an export slowed by a loaded machine meets a database of the
            // same order, never one past the archive's limit.
            int added = 0;
            while (!m_stop && !m_failed) {
                bool written = run(query, QStringLiteral("BEGIN IMMEDIATE"));
                const int batch = added < MostRowsAdded ? Batch : 0;
                query.prepare(QStringLiteral("INSERT INTO wpisy(dane) VALUES(?)"));
                for (int i = 0; written && i < batch; ++i) {
                    random.fillRange(reinterpret_cast<quint32 *>(payload.data()), 250);
                    query.addBindValue(payload);
                    written = query.exec();
                }
                for (int i = 0; written && i < 10; ++i) {
                    written = run(query, QStringLiteral("UPDATE wpisy SET dane = randomblob(1000) "
                                                        "WHERE rowid = abs(random()) % "
                                                        "(SELECT max(rowid) FROM wpisy) + 1"));
                }
                written = written
                        && run(query, QStringLiteral("UPDATE stan SET n = n + %1").arg(batch))
                        && run(query, QStringLiteral("COMMIT"));
                if (written) {
                    ++m_commits;
                    added += batch;
                }
                else
                    m_failed = !query.exec(QStringLiteral("ROLLBACK"));
            }
            database.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    }

    std::atomic<bool> m_stop{ false };
    std::atomic<bool> m_failed{ false };
    std::atomic<int> m_commits{ 0 };
    std::thread m_thread;
};

// The main program as far as the databases see it: in a thread of its own,
// a connection to each database with the program's own waiting time, saving
// one row at a time into each in turn, as a user would, counting the saves.
class MainProgramSaves
{
public:
    explicit MainProgramSaves(const QStringList &paths)
        : m_thread([this, paths] { save(paths); })
    {
    }

    ~MainProgramSaves() { stop(); }

    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    int count() const { return m_count; }
    int failures() const { return m_failures; }
    // Waits until `count` saves in all were made; false when the saves stood
    // still (a guard against waiting for ever, not a measure).
    bool waitFor(int count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_saved.wait_for(lock, std::chrono::minutes(2), [this, count] { return m_count >= count; });
    }

private:
    void save(const QStringList &paths)
    {
        QStringList names;
        for (int i = 0; i < paths.size(); ++i) {
            const QString name = QStringLiteral("main-program-%1").arg(i);
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            database.setDatabaseName(paths.at(i));
            if (!database.open())
                ++m_failures;
            names.append(name);
        }
        for (int turn = 0; !m_stop; ++turn) {
            QSqlDatabase database = QSqlDatabase::database(names.at(turn % names.size()));
            bool saved = database.transaction();
            QSqlQuery query(database);
            saved = saved && query.exec(QStringLiteral("INSERT INTO t(x) VALUES('zapis')"));
            saved = saved && database.commit();
            if (!saved) {
                qWarning() << "save failed" << database.lastError().text() << query.lastError().text();
                database.rollback();
                ++m_failures;
            } else {
                {
                    const std::lock_guard<std::mutex> lock(m_mutex);
                    ++m_count;
                }
                m_saved.notify_all();
            }
            QThread::msleep(20);
        }
        for (const QString &name : std::as_const(names)) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }

    std::atomic<bool> m_stop{ false };
    std::atomic<int> m_count{ 0 };
    std::atomic<int> m_failures{ 0 };
    std::mutex m_mutex;
    std::condition_variable m_saved;
    std::thread m_thread;
};

} // namespace

class tst_BackupExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(m_files.isValid());
    }

    void init()
    {
        QVERIFY(BackupFixture::reset(m_data.path()));
    }

    void snapshotWhileWritten_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("copied in one piece") << 3000;
        // Copied in pieces, each under a transaction of its own: a commit
        // between two starts the copy over.
        QTest::newRow("copied in three pieces") << 20000;
    }

    // Each archived database is one state a transaction committed, however
    // fast another connection writes meanwhile.
    void snapshotWhileWritten()
    {
        QFETCH(int, rows);
        QVERIFY(openUserDatabase(QStringLiteral("setup"),
                                 { QStringLiteral("CREATE TABLE wpisy(dane BLOB)"),
                                   QStringLiteral("CREATE TABLE stan(n INTEGER)"),
                                   QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL "
                                                  "SELECT i + 1 FROM k WHERE i < %1) "
                                                  "INSERT INTO wpisy SELECT randomblob(1000) FROM k")
                                           .arg(rows),
                                   QStringLiteral("INSERT INTO stan VALUES(%1)").arg(rows) }));
        closeDatabase(QStringLiteral("setup"));

        Writer writer(UserDatabase);
        int commitsBefore = 0;
        for (int round = 0; round < 5; ++round) {
            // The writer is under way before each export.
            while (writer.commits() < commitsBefore + 3 && !writer.failed())
                QThread::msleep(1);
            commitsBefore = writer.commits();

            const QString copy = exportedDatabase(QStringLiteral("runda_%1.db").arg(round));
            QVERIFY(!copy.isEmpty());
            const Archived archived = inspect(copy);
            QCOMPARE(archived.check, QStringLiteral("ok"));
            QCOMPARE(archived.rows, archived.committed);
            QCOMPARE((archived.rows - rows) % Batch, 0);
            QVERIFY(archived.rows >= rows);
            // Only the database written to stays: the suite runs beside other
            // tests on one disk.
            QVERIFY(QFile::remove(copy));
        }
        QVERIFY(!writer.failed());
        QVERIFY(writer.commits() > commitsBefore);
    }

    // A database in write-ahead-log mode keeps its last commits beside its
    // file; the archive has them all the same.
    void loggedDatabaseWithItsLog()
    {
        // The connection stays open: its log is not folded into the file.
        QVERIFY(openUserDatabase(QStringLiteral("logged"),
                                 { QStringLiteral("PRAGMA journal_mode=WAL"),
                                   QStringLiteral("PRAGMA wal_autocheckpoint=0"),
                                   QStringLiteral("CREATE TABLE t(x TEXT)"),
                                   QStringLiteral("INSERT INTO t VALUES('w logu')") }));
        QVERIFY(QFileInfo::exists(UserDatabase + QStringLiteral("-wal")));
        const QString copy = exportedDatabase(QStringLiteral("z_logu.db"));
        closeDatabase(QStringLiteral("logged"));
        QVERIFY(!copy.isEmpty());
        QCOMPARE(BackupFixture::rows(copy), QStringList{ QStringLiteral("w logu") });
        // No temporary copy is left behind.
        QCOMPARE(QDir::temp().entryList({ QStringLiteral("vestrano-snapshot-*") }), QStringList());
    }

    // The main program saves into every database while an export runs:
    // each save waits at most for the copy of one database, never for the
    // export, and is written. Shown by the order of events alone: the export
    // goes on only once the saves have.
    void aSaveWaitsOnlyForOneCopy()
    {
        constexpr int Users = 3;
        QStringList paths;
        for (int i = 1; i <= Users; ++i) {
            const QString path = QStringLiteral("databases/user_%1.db").arg(i);
            BackupFixture::addUser(QStringLiteral("user_%1").arg(i), QStringLiteral("U%1").arg(i),
                                   path);
            QVERIFY(TestFiles::write(path, BackupFixture::database(QString(1000, QLatin1Char('d')),
                                                                   3000)));
            paths.append(path);
        }
        MainProgramSaves saves(paths);
        QTRY_VERIFY(saves.count() >= Users);

        const QString archive = m_files.filePath(QStringLiteral("wolna.backup"));
        BackupExport backup;
        // The copying stands still at its start, at its half and at its end
        // until the main program has saved into every database once more
        // (the saves go round the databases): were a database held while
        // the archive is written, its save would wait for the whole export,
        // and the copying would never go on.
        int nextStop = 0;
        QStringList stood;
        QVERIFY(backup.write(archive, [&](qint64 done, qint64 total) {
            const int stop = total > 0 ? int(qMin<qint64>(2, done * 2 / total)) : 0;
            if (stop < nextStop)
                return;
            nextStop = stop + 1;
            if (!saves.waitFor(saves.count() + Users))
                stood.append(QString::number(stop));
        }));
        const int savesDuring = saves.count();
        saves.stop();

        QCOMPARE(stood, QStringList());
        QCOMPARE(nextStop, 3);
        QVERIFY(savesDuring >= 4 * Users);
        QCOMPARE(saves.failures(), 0);
        // Every save is in its database.
        int rows = 0;
        for (const QString &path : paths)
            rows += BackupFixture::rows(path).count(QStringLiteral("zapis"));
        QCOMPARE(rows, saves.count());
        QList<BackupArchive::Entry> entries;
        QCOMPARE(BackupArchive::readFile(archive, BackupArchive::Scope::Records, &entries),
                 BackupArchive::Status::Read);
        QCOMPARE(entries.size(), Users);
    }

    // An export stopped while it copies leaves the archive's passing file
    // beside the destination and a snapshot in the temporary folder, both
    // entered in its list. While its process runs they are its own: a start
    // leaves them. Once it is gone, the next start of either program removes
    // them, or the next export does; files of the user's of like names stay.
    void aStoppedExportLeavesNothingForLong_data()
    {
        QTest::addColumn<bool>("byTheNextExport");
        QTest::newRow("the next start") << false;
        QTest::newRow("the next export") << true;
    }

    void aStoppedExportLeavesNothingForLong()
    {
#ifndef Q_OS_UNIX
        QSKIP("The trial kills its second process with SIGKILL.");
#endif
        QFETCH(bool, byTheNextExport);
        QVERIFY(openUserDatabase(QStringLiteral("setup"),
                                 { QStringLiteral("CREATE TABLE t(x BLOB)"),
                                   QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL "
                                                  "SELECT i + 1 FROM k WHERE i < 2000) "
                                                  "INSERT INTO t SELECT randomblob(1000) FROM k") }));
        closeDatabase(QStringLiteral("setup"));
        const QString target = m_files.filePath(QStringLiteral("kopia.backup"));
        const QStringList users{ m_files.filePath(QStringLiteral("kopia.backup.vestrano-archive-Ab12Cd34")),
                                 QDir::temp().filePath(QStringLiteral("vestrano-snapshot-Zz98Yx76.db")) };
        for (const QString &file : users)
            QVERIFY(TestFiles::write(file, "plik użytkownika"));
        const auto leftovers = [&users] {
            QStringList found;
            for (const QFileInfo &file :
                 QDir(QFileInfo(users.at(0)).path())
                                 .entryInfoList({ QStringLiteral("*.vestrano-*") },
                                                QDir::Files | QDir::CaseSensitive, QDir::Name)
                         + QDir::temp().entryInfoList({ QStringLiteral("vestrano-*") },
                                                      QDir::Files | QDir::CaseSensitive, QDir::Name)) {
                if (!users.contains(file.filePath()))
                    found.append(file.fileName());
            }
            return found;
        };

        QProcess exporting;
        exporting.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        exporting.start(QStringLiteral(BACKUP_EXPORT_KILLER), { QDir::currentPath(), target });
        QVERIFY(exporting.waitForStarted());
        const auto stop = qScopeGuard([&exporting] {
            exporting.kill();
            exporting.waitForFinished();
        });
        while (!exporting.canReadLine() && exporting.waitForReadyRead(60000)) {
        }
        QCOMPARE(exporting.readLine(), QByteArray("copying\n"));
        const QStringList left = leftovers();
        QVERIFY2(left.size() == 2, qPrintable(left.join(QLatin1Char(' '))));
        QVERIFY2(left.at(0).startsWith(QStringLiteral("kopia.backup.vestrano-archive-"))
                         && left.at(1).startsWith(QStringLiteral("vestrano-snapshot-")),
                 qPrintable(left.join(QLatin1Char(' '))));
        // A start while the export runs leaves its files.
        TemporaryFiles::removeLeftovers();
        QCOMPARE(leftovers(), left);

        exporting.kill();
        QVERIFY(exporting.waitForFinished());
        QCOMPARE(leftovers(), left);
        if (byTheNextExport) {
            BackupExport backup;
            QVERIFY(backup.write(target));
        } else {
            TemporaryFiles::removeLeftovers();
        }
        QCOMPARE(leftovers(), QStringList());
        for (const QString &file : users)
            QCOMPARE(TestFiles::contents(file), QByteArray("plik użytkownika"));
        QCOMPARE(QDir().entryList({ QStringLiteral("export.files*") }, QDir::Files | QDir::Hidden),
                 QStringList());
        for (const QString &file : users)
            QVERIFY(QFile::remove(file));
    }

    // The archive gets the permissions a user expects of a file he exports: a
    // new one those of any new file (the umask), one written over an earlier
    // archive those of the file it replaces; never the owner's alone of the
    // temporary file it is written as.
    void theArchiveHasThePermissionsAUserExpects_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("earlier");
        QTest::addColumn<int>("mode");
        QTest::newRow("new, umask 022") << 022 << -1 << 0644;
        QTest::newRow("new, umask 077") << 077 << -1 << 0600;
        QTest::newRow("over an archive of 0644, umask 077") << 077 << 0644 << 0644;
    }

    void theArchiveHasThePermissionsAUserExpects()
    {
        QFETCH(int, mask);
        QFETCH(int, earlier);
        QFETCH(int, mode);
        const QString archive = m_files.filePath(QStringLiteral("uprawnienia.backup"));
        QFile::remove(archive);
        if (earlier >= 0) {
            QVERIFY(TestFiles::write(archive, "wcześniejsze archiwum"));
            QVERIFY(::chmod(QFile::encodeName(archive).constData(), mode_t(earlier)) == 0);
        }
        const mode_t before = ::umask(mode_t(mask));
        BackupExport backup;
        const bool written = backup.write(archive);
        ::umask(before);
        QVERIFY2(written, qPrintable(backup.failureReason()));
        struct stat file{};
        QVERIFY(::stat(QFile::encodeName(archive).constData(), &file) == 0);
        QCOMPARE(int(file.st_mode & 0777), mode);
        QVERIFY(TestFiles::contents(archive) != "wcześniejsze archiwum");
    }

    // A database that another program holds for longer than the copy waits
    // is busy, not unreadable: the export names its user and the cause and
    // writes no archive without it (its import would give the user an empty
    // database); once the other program lets it go, the export takes it.
    void aDatabaseHeldByAnotherProgramIsToldAsBusy()
    {
        const QString sqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        if (sqlite.isEmpty())
            QSKIP("The other program is SQLite's shell (sqlite3), which is not installed.");
        QVERIFY(openUserDatabase(QStringLiteral("setup"), { QStringLiteral("CREATE TABLE t(x TEXT)"),
                                                           QStringLiteral("INSERT INTO t VALUES('zajęta')") }));
        closeDatabase(QStringLiteral("setup"));
        QVERIFY(BackupFixture::addUser(QStringLiteral("user_2"), QStringLiteral("Kierownik"),
                                       QStringLiteral("databases/user_2.db"),
                                       BackupFixture::database(QStringLiteral("wolna"))));
        const QString archive = m_files.filePath(QStringLiteral("zajeta.backup"));
        QVERIFY(TestFiles::write(archive, "wcześniejsze archiwum"));

        QProcess other;
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        other.start(sqlite, { UserDatabase });
        QVERIFY(other.waitForStarted());
        const auto release = qScopeGuard([&other] {
            other.closeWriteChannel();
            if (!other.waitForFinished())
                other.kill();
        });
        other.write("BEGIN EXCLUSIVE;\nSELECT 'held';\n");
        while (!other.canReadLine() && other.waitForReadyRead(10000)) {
        }
        QCOMPARE(other.readLine(), QByteArray("held\n"));

        {
            BackupExport backup;
            QVERIFY(!backup.write(archive));
            QCOMPARE(backup.failureReason(),
                     QStringLiteral("Baza danych użytkownika Administrator jest zajęta przez inny program. "
                                    "Spróbuj ponownie, gdy tamten program skończy z niej korzystać."));
            QCOMPARE(backup.unreadableNames(), QStringList());
        }
        QCOMPARE(TestFiles::contents(archive), QByteArray("wcześniejsze archiwum"));
        QCOMPARE(QDir::temp().entryList({ QStringLiteral("vestrano-snapshot-*") }), QStringList());

        other.closeWriteChannel();
        QVERIFY(other.waitForFinished());
        BackupExport backup;
        QVERIFY2(backup.write(archive), qPrintable(backup.failureReason()));
        QList<BackupArchive::Entry> entries;
        QCOMPARE(BackupArchive::readFile(archive, BackupArchive::Scope::Records, &entries),
                 BackupArchive::Status::Read);
        QCOMPARE(entries.size(), 2);
        for (const BackupArchive::Entry &entry : std::as_const(entries))
            QCOMPARE(BackupArchive::checksum(entry.contents), entry.checksum);
    }

private:
    // Exports the installation and writes the one database of the archive to
    // a file of the name; the file's path, or nothing (and a warning) when the
    // export or the archive is not whole.
    QString exportedDatabase(const QString &name)
    {
        const QString archive = m_files.filePath(QStringLiteral("kopia.backup"));
        BackupExport backup;
        QList<BackupArchive::Entry> entries;
        if (!backup.write(archive) || !backup.unreadableNames().isEmpty()
                || BackupArchive::readFile(archive, BackupArchive::Scope::Records, &entries)
                           != BackupArchive::Status::Read
                || entries.size() != 1) {
            qWarning() << "export failed" << backup.failureReason() << backup.unreadableNames();
            return QString();
        }
        // The checksum describes the bytes archived.
        if (BackupArchive::checksum(entries.at(0).contents) != entries.at(0).checksum) {
            qWarning() << "checksum differs" << entries.at(0).checksum;
            return QString();
        }
        const QString copy = m_files.filePath(name);
        return TestFiles::write(copy, entries.at(0).contents) ? copy : QString();
    }

    QTemporaryDir m_data;
    QTemporaryDir m_files;
};

VESTRANO_TEST_MAIN(tst_BackupExport)
#include "tst_backupexport.moc"
