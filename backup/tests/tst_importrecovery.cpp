#include "BackupFixture.h"
#include "BackupImport.h"

#include "BackupCopy.h"
#include "FixedToday.h"
#include "ImportJournal.h"
#include "ImportRecovery.h"
#include "MessageAnswers.h"
#include "SmallFileSystem.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

namespace {

using Snapshot = QMap<QString, QByteArray>;

enum class Installation { Former, Imported };

// What the start tells of an import it finished, and of one it undid.
const char Finished[] = "Poprzedni import danych został przerwany. Dokończono go: lista "
                        "użytkowników i bazy danych pochodzą teraz z archiwum, a poprzednie bazy "
                        "danych znajdują się w katalogu backup.";
const char RolledBack[] = "Poprzedni import danych został przerwany. Wycofano go: lista "
                          "użytkowników i bazy danych są takie jak przed importem.";

QStringList stagingFolders()
{
    return QDir().entryList({ QStringLiteral("import-*") }, QDir::Dirs | QDir::Hidden);
}

} // namespace

class tst_ImportRecovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(m_files.isValid());
        m_archive = m_files.filePath(QStringLiteral("kopia.backup"));
        m_branch = BackupFixture::database(QStringLiteral("baza oddziału"));
        QVERIFY(TestFiles::write(m_archive, BackupArchive::toBytes({
                BackupFixture::entry(QStringLiteral("user_2"), QStringLiteral("Zakład"),
                                     QStringLiteral("databases/user_2.db"),
                                     BackupFixture::database(QStringLiteral("baza północna"))),
                BackupFixture::entry(QStringLiteral("user_5"), QStringLiteral("Oddział"),
                                     QStringLiteral("databases/user_5.db"), m_branch) })));

        // Both ends of every import below, byte for byte.
        FixedToday today(QDate(2024, 3, 5));
        QVERIFY(prepare(false));
        m_former = BackupFixture::snapshot();
        {
            BackupImport import;
            QCOMPARE(import.open(m_archive), BackupArchive::Status::Read);
            QVERIFY(import.stage());
            QCOMPARE(import.replace(), ImportJournal::Outcome::Finished);
        }
        m_imported = BackupFixture::snapshot();
        QVERIFY(m_imported != m_former);
        QCOMPARE(TestFiles::contents(QStringLiteral("databases/user_2.db")), m_branch);
        // The log that SQLite could not fold into its file (the file is no
        // database) went with it, under the matching name.
        QCOMPARE(TestFiles::contents(QStringLiteral("backup/removed_20240305_3.db")),
                 QByteArray("stara trzecia"));
        QCOMPARE(TestFiles::contents(QStringLiteral("backup/removed_20240305_3.db-wal")),
                 QByteArray("dziennik trzeciej"));
        QVERIFY(!QFile::exists(QStringLiteral("databases/user_3.db-wal")));
    }

    // A stop after any step of an import, then the next start: the former
    // installation or the imported one, never a mix, nothing of the staging
    // left; a second start finds nothing to do.
    void stopAndRecover_data()
    {
        QTest::addColumn<QString>("step");
        // A folder where the second database must move in: the replacement
        // fails there and is undone.
        QTest::addColumn<bool>("obstacle");
        QTest::addColumn<Installation>("expected");

        const auto row = [](const char *name, const char *step, bool obstacle,
                            Installation expected) {
            QTest::newRow(name) << QString::fromUtf8(step) << obstacle << expected;
        };
        row("journal begun", "begun", false, Installation::Former);
        row("every database staged", "staged", false, Installation::Former);
        row("replacement entered", "committed", false, Installation::Imported);
        row("stray file moved to backup", "moved databases/notes.txt", false,
            Installation::Imported);
        row("first database moved to backup", "moved databases/user_1.db", false,
            Installation::Imported);
        row("last database moved to backup", "moved databases/user_3.db", false,
            Installation::Imported);
        row("its log moved to backup", "moved databases/user_3.db-wal", false,
            Installation::Imported);
        row("first database moved in", "moved in databases/user_1.db", false,
            Installation::Imported);
        row("last database moved in", "moved in databases/user_2.db", false,
            Installation::Imported);
        row("user list written", "users written", false, Installation::Imported);
        // The journal gone, the staging folder not yet: nothing to do but
        // remove the folder.
        row("journal removed", "journal removed", false, Installation::Imported);

        row("before the failing move", "moved in databases/user_1.db", true, Installation::Former);
        row("undoing, staged database returned", "returned databases/user_1.db", true,
            Installation::Former);
        row("undoing, last database restored", "restored databases/user_3.db", true,
            Installation::Former);
        row("undoing, first database restored", "restored databases/user_1.db", true,
            Installation::Former);
    }

    void stopAndRecover()
    {
        QFETCH(QString, step);
        QFETCH(bool, obstacle);
        QFETCH(Installation, expected);
        FixedToday today(QDate(2024, 3, 5));
        QVERIFY(prepare(obstacle));
        const Snapshot former = BackupFixture::snapshot();

        bool reached = false;
        {
            BackupImport import;
            import.setStepHook([&](const QString &done) {
                reached = reached || done == step;
                return !reached;
            });
            QCOMPARE(import.open(m_archive), BackupArchive::Status::Read);
            if (import.stage())
                QCOMPARE(import.replace(), ImportJournal::Outcome::Stopped);
            // The stopped import leaves everything where it is.
        }
        QVERIFY2(reached, qPrintable(step));
        const bool journal = step != QLatin1String("journal removed");
        QCOMPARE(ImportJournal::exists(), journal);

        QCOMPARE(ImportRecovery::recover(), !journal ? ImportRecovery::Outcome::Nothing
                                            : expected == Installation::Imported
                                                    ? ImportRecovery::Outcome::Finished
                                                    : ImportRecovery::Outcome::RolledBack);
        QCOMPARE(BackupFixture::snapshot(), expected == Installation::Imported ? m_imported : former);
        if (!obstacle)
            QCOMPARE(former, m_former);
        QVERIFY(!ImportJournal::exists());
        QCOMPARE(stagingFolders(), QStringList());
        QCOMPARE(ImportRecovery::recover(), ImportRecovery::Outcome::Nothing);
    }

    // The user hears once what the start did.
    void recoveryTellsOnce_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("recovered");

        QTest::newRow("finished") << QStringLiteral("moved in databases/user_1.db") << QByteArray()
                                  << QString::fromUtf8(Finished) << true;
        QTest::newRow("rolled back") << QStringLiteral("staged") << QByteArray()
                                     << QString::fromUtf8(RolledBack) << true;
        // Nothing had changed: the folder goes without a word.
        QTest::newRow("staging folder without a journal") << QString() << QByteArray()
                                                          << QString() << true;
        // A journal naming a file outside its folders is not obeyed.
        QTest::newRow("journal leading elsewhere")
                << QString()
                << QByteArray("{\"phase\": \"replacing\", \"staging\": \"import-abc123\", "
                              "\"originals\": [{\"path\": \"databases/../../x\", \"copy\": \"\"}]}")
                << QStringLiteral("Poprzedni import danych został przerwany i nie udało się go ani "
                                  "dokończyć, ani wycofać (%1). Żadna baza danych nie zostanie "
                                  "otwarta; usuń przeszkodę i uruchom program ponownie.")
                << false;
    }

    void recoveryTellsOnce()
    {
        QFETCH(QString, step);
        QFETCH(QByteArray, journal);
        QFETCH(QString, message);
        QFETCH(bool, recovered);
        QVERIFY(prepare(false));
        if (!step.isEmpty()) {
            BackupImport import;
            import.setStepHook([&step](const QString &done) { return done != step; });
            QCOMPARE(import.open(m_archive), BackupArchive::Status::Read);
            if (import.stage())
                import.replace();
        } else {
            QVERIFY(QDir().mkdir(QStringLiteral("import-Xy12Zq")));
            QVERIFY(ImportJournal::markStaging(QStringLiteral("import-Xy12Zq")));
            QVERIFY(TestFiles::write(QStringLiteral("import-Xy12Zq/user_1.db"), "połowa"));
        }
        if (!journal.isEmpty())
            QVERIFY(TestFiles::write(ImportJournal::fileName(), journal));

        MessageAnswers answers;
        QCOMPARE(ImportRecovery::run(), recovered);
        const QString path = QDir::toNativeSeparators(
                QDir::current().absoluteFilePath(ImportJournal::fileName()));
        QCOMPARE(answers.texts(), message.isEmpty() ? QStringList() : QStringList{ message.arg(path) });
        if (!message.isEmpty()) {
            QCOMPARE(answers.asked().at(0).textFormat, Qt::PlainText);
            QCOMPARE(answers.asked().at(0).icon,
                     recovered ? QMessageBox::Information : QMessageBox::Warning);
        }
        answers.clear();
        QCOMPARE(ImportRecovery::run(), recovered);
        QCOMPARE(answers.texts().size(), recovered ? 0 : 1);
        if (recovered)
            QCOMPARE(stagingFolders(), QStringList());
        // The refused journal and what it names are left alone.
        QCOMPARE(ImportJournal::exists(), !recovered);
    }

    // The import in a process of its own, killed at each moment in turn:
    // each stage of each file it writes whole (the staging folder's mark,
    // the journal, the notes: opened, written, synced, renamed) and each
    // step, until one run ends before its moment. What the kill leaves holds
    // a whole journal or none and no note that is not whole; the next start
    // gives the former installation or the imported one, byte for byte, and
    // once the imported one, never the former again.
    void killAtEveryMoment()
    {
#ifndef Q_OS_UNIX
        QSKIP("The trial kills its second process with SIGKILL.");
#endif
        FixedToday today(QDate(2024, 3, 5));
        int formerSeen = 0;
        int importedSeen = 0;
        bool ended = false;
        for (int moment = 1; !ended && moment < 500; ++moment) {
            QByteArray where;
            QVERIFY(killImportAt(moment, &ended, &where));

            // Whole files only: a journal that reads, notes as the
            // finished import has them.
            if (ImportJournal::exists())
                QVERIFY2(ImportJournal().load(), where.constData());
            const QStringList notes = QDir(QStringLiteral("backup"))
                    .entryList({ QStringLiteral("*.txt") }, QDir::Files | QDir::Hidden);
            for (const QString &note : notes) {
                const QString path = QStringLiteral("backup/") + note;
                QVERIFY2(TestFiles::contents(path) == m_imported.value(path),
                         (where + ' ' + path.toUtf8()).constData());
            }

            const ImportRecovery::Outcome outcome = ImportRecovery::recover();
            QVERIFY2(outcome == ImportRecovery::Outcome::Nothing
                             || outcome == ImportRecovery::Outcome::RolledBack
                             || outcome == ImportRecovery::Outcome::Finished,
                     where.constData());
            const Snapshot recovered = BackupFixture::snapshot();
            if (recovered == m_imported) {
                ++importedSeen;
            } else {
                QVERIFY2(recovered == m_former, where.constData());
                QVERIFY2(importedSeen == 0, where.constData());
                ++formerSeen;
            }
            QCOMPARE(ImportRecovery::recover(), ImportRecovery::Outcome::Nothing);
        }
        QVERIFY(ended);
        // The last run, not killed, and at least one kill on either side.
        QVERIFY(formerSeen > 0);
        QVERIFY(importedSeen > 1);
        qDebug() << "moments" << formerSeen + importedSeen - 1 << "former" << formerSeen
                 << "imported" << importedSeen - 1;
    }

    // The kill trial again, and after each kill the journal, where one is
    // left, emptied, cut short and overwritten with other bytes by a hand
    // (each in turn on what the kill left), written last of all: the newest
    // file of the data directory. The start goes by the journal's copy in
    // the staging folder: the whole former installation or the whole
    // imported one, told as what it is; never the list of users of one
    // beside the databases of the other.
    void tornJournalAtEveryMoment()
    {
#ifndef Q_OS_UNIX
        QSKIP("The trial kills its second process with SIGKILL.");
#endif
        FixedToday today(QDate(2024, 3, 5));
        const QString finished = QString::fromUtf8(Finished);
        const QString rolledBack = QString::fromUtf8(RolledBack);
        const char *const damages[] = { "emptied", "cut", "other bytes" };
        int damaged = 0;
        int formerSeen = 0;
        int importedSeen = 0;
        bool ended = false;
        for (int moment = 1; !ended && moment < 500; ++moment) {
            QByteArray where;
            QVERIFY(killImportAt(moment, &ended, &where));
            if (!ImportJournal::exists())
                continue;
            const Snapshot killed = BackupFixture::snapshot();
            const QByteArray text = TestFiles::contents(ImportJournal::fileName());
            bool imported = false;
            for (int damage = 0; damage < 3; ++damage) {
                // What the kill left is read alike however the journal was
                // damaged, and never the former after the imported.
                const QByteArray how = where + ", journal " + damages[damage];
                QVERIFY2(BackupFixture::restore(m_data.path(), killed), how.constData());
                QByteArray torn;
                if (damage == 1) {
                    // A strict part of the text, short of its closing brace.
                    torn = text.left((text.size() - 2) * (moment % 5 + 1) / 6);
                } else if (damage == 2) {
                    QRandomGenerator random{ quint32(moment) };
                    torn.resize(1 + int(random.bounded(2 * text.size())));
                    for (char &byte : torn)
                        byte = char(random.bounded(256));
                    torn[0] = 'x';
                }
                QVERIFY(QFile::remove(ImportJournal::fileName()));
                QVERIFY(TestFiles::write(ImportJournal::fileName(), torn));
                QVERIFY2(!ImportJournal().load(), how.constData());
                ++damaged;

                MessageAnswers answers;
                const bool opened = ImportRecovery::run();
                QVERIFY2(opened, (how + ' ' + answers.texts().join(QLatin1Char(' ')).toUtf8())
                                         .constData());
                const Snapshot recovered = BackupFixture::snapshot();
                if (recovered == m_imported) {
                    QVERIFY2(answers.texts() == QStringList{ finished }, how.constData());
                    QVERIFY2(damage == 0 || imported, how.constData());
                    imported = true;
                } else {
                    QVERIFY2(recovered == m_former, how.constData());
                    QVERIFY2(answers.texts() == QStringList{ rolledBack }, how.constData());
                    QVERIFY2(!imported && importedSeen == 0, how.constData());
                }
                QVERIFY(!ImportJournal::exists());
                QCOMPARE(stagingFolders(), QStringList());
                QCOMPARE(ImportRecovery::recover(), ImportRecovery::Outcome::Nothing);
            }
            ++(imported ? importedSeen : formerSeen);
        }
        QVERIFY(ended);
        QCOMPARE(damaged, 3 * (formerSeen + importedSeen));
        QVERIFY(formerSeen > 0);
        QVERIFY(importedSeen > 0);
        qDebug() << "moments with a journal" << formerSeen + importedSeen << "former"
                 << formerSeen << "imported" << importedSeen << "journals damaged" << damaged;
    }

    // A stop while the journal or a note was being rewritten leaves its
    // temporary file; the next start removes it, and nothing else of the
    // name.
    void journalTemporariesGo()
    {
        QVERIFY(prepare(false));
        const QStringList stray{ QStringLiteral("import.journal.Ab12Cd"),
                                 QStringLiteral("import.journal.zz99ZZ"),
                                 QStringLiteral("backup/removed_20240305_1.txt.Qr34St") };
        QVERIFY(TestFiles::write(QStringLiteral("import.journal.notes"), "zostaje"));
        QVERIFY(TestFiles::write(QStringLiteral("backup/removed_20240305_1.txt.kopia"), "zostaje"));
        const Snapshot kept = BackupFixture::snapshot();
        for (const QString &name : stray)
            QVERIFY(TestFiles::write(name, "{\"phase\": \"repl"));
        QCOMPARE(ImportRecovery::recover(), ImportRecovery::Outcome::Nothing);
        QCOMPARE(BackupFixture::snapshot(), kept);

        // Beside a journal that is finished, the same.
        for (const QString &name : stray)
            QVERIFY(TestFiles::write(name, "{\"phase\": \"repl"));
        {
            BackupImport import;
            import.setStepHook([](const QString &done) { return done != QLatin1String("staged"); });
            QCOMPARE(import.open(m_archive), BackupArchive::Status::Read);
            QVERIFY(!import.stage());
        }
        QCOMPARE(ImportRecovery::recover(), ImportRecovery::Outcome::RolledBack);
        QCOMPARE(BackupFixture::snapshot(), kept);
    }

    // Folders of the user's in the data directory (where the export's save
    // dialog opens) that only look like staging folders stay with their
    // contents at every start; the import's own marked folder goes.
    void usersFoldersOfLikeNamesStay()
    {
        QVERIFY(prepare(false));
        for (const QString &folder : { QStringLiteral("import-faktur"),
                                       QStringLiteral("import-2024ab") }) {
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(TestFiles::write(folder + QStringLiteral("/faktura.pdf"), "faktura"));
        }
        const Snapshot kept = BackupFixture::snapshot();
        QVERIFY(QDir().mkdir(QStringLiteral("import-Qw12Er")));
        QVERIFY(ImportJournal::markStaging(QStringLiteral("import-Qw12Er")));
        QCOMPARE(ImportRecovery::recover(), ImportRecovery::Outcome::Nothing);
        QCOMPARE(BackupFixture::snapshot(), kept);

        // And beside an import that a stop cut short and the start undid.
        QVERIFY(stopImportAt(QStringLiteral("staged")));
        QCOMPARE(ImportRecovery::recover(), ImportRecovery::Outcome::RolledBack);
        QCOMPARE(BackupFixture::snapshot(), kept);
    }

    // A journal left empty or cut short (by a hand, or by a version that
    // wrote it in place), written after every other file: with its copy in
    // the staging folder the start does what the copy says and says what it
    // did; without one (nothing tells which files moved) it changes nothing
    // and says exactly what to do.
    void tornJournalIsRecognised_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<bool>("copy");
        const auto rows = [](const char *name, const char *step, bool moved) {
            for (const bool copy : { true, false }) {
                const char *const copied = copy ? "copy" : "no copy";
                QTest::addRow("%s, empty, %s", name, copied) << QString::fromUtf8(step) << 0
                                                             << moved << copy;
                QTest::addRow("%s, cut, %s", name, copied) << QString::fromUtf8(step) << 30
                                                           << moved << copy;
            }
        };
        rows("journal begun", "begun", false);
        rows("every database staged", "staged", false);
        rows("first database moved to backup", "moved databases/user_1.db", true);
        rows("first database moved in", "moved in databases/user_1.db", true);
        rows("user list written", "users written", true);
    }

    void tornJournalIsRecognised()
    {
        QFETCH(QString, step);
        QFETCH(int, kept);
        QFETCH(bool, moved);
        QFETCH(bool, copy);
        FixedToday today(QDate(2024, 3, 5));
        QVERIFY(prepare(false));
        const Snapshot former = BackupFixture::snapshot();
        QVERIFY(stopImportAt(step));
        QCOMPARE(stagingFolders().size(), 1);
        const QString copyPath = ImportJournal::copyPath(stagingFolders().first());
        QVERIFY(QFileInfo(copyPath).isFile());
        if (!copy)
            QVERIFY(QFile::remove(copyPath));
        {
            QFile journal(ImportJournal::fileName());
            QVERIFY(journal.open(QIODevice::ReadWrite));
            QVERIFY(journal.resize(kept));
            // Newer than every file the import moved.
            QVERIFY(journal.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                        QFileDevice::FileModificationTime));
        }
        QVERIFY(ImportJournal::isTorn());
        const Snapshot torn = BackupFixture::snapshot();

        MessageAnswers answers;
        QCOMPARE(ImportRecovery::run(), copy);
        if (copy) {
            QCOMPARE(BackupFixture::snapshot(), moved ? m_imported : former);
            QCOMPARE(stagingFolders(), QStringList());
            QCOMPARE(answers.texts(),
                     QStringList{ QString::fromUtf8(moved ? Finished : RolledBack) });
            return;
        }
        QCOMPARE(BackupFixture::snapshot(), torn);
        QCOMPARE(answers.texts().size(), 1);
        const QString told = answers.texts().first();
        QVERIFY2(told.contains(QDir::toNativeSeparators(
                         QDir::current().absoluteFilePath(ImportJournal::fileName())))
                         && told.contains(QDir::toNativeSeparators(
                                 QDir::current().absoluteFilePath(QStringLiteral("backup"))))
                         && told.endsWith(QStringLiteral("Usuń plik dziennika, uruchom program "
                                                         "Kopie zapasowe i zaimportuj to samo "
                                                         "archiwum jeszcze raz.")),
                 qPrintable(told));
        QCOMPARE(answers.asked().first().icon, QMessageBox::Warning);
        // Refused again at the next start, nothing changed.
        answers.clear();
        QVERIFY(!ImportRecovery::run());
        QCOMPARE(BackupFixture::snapshot(), torn);
    }

    // On a disk with no room left the journal and the notes are written
    // whole or not at all: the former journal stays as it was, no note of
    // no bytes is left, and no passing file either.
    void fullDiskLeavesNoTornFile()
    {
        const QString mounted = m_files.filePath(QStringLiteral("pełny"));
        SmallFileSystem small(mounted, 64 * 1024);
        if (!small.isMounted())
            QSKIP("No file system can be mounted here (Linux and the superuser only).");
        QVERIFY(BackupFixture::reset(mounted));
        ImportJournal journal;
        journal.setStaging(QStringLiteral("import-Ab12Cd"));
        QVERIFY(journal.save());
        const QByteArray former = TestFiles::contents(ImportJournal::fileName());
        QVERIFY(!former.isEmpty());
        // Fills the disk to its last byte.
        {
            QFile filler(QStringLiteral("wypełnienie"));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size()) {
            }
        }
        journal.setPhase(ImportJournal::Phase::Replacing);
        journal.setUsers(QList<ImportJournal::User>(200, { QStringLiteral("Użytkownik"),
                                                           QStringLiteral("databases/user_1.db") }));
        QVERIFY(!journal.save());
        QCOMPARE(TestFiles::contents(ImportJournal::fileName()), former);
        QVERIFY(!BackupCopy::writeNote(QStringLiteral("backup/removed_20240305_1.db"),
                                       QStringLiteral("databases/user_1.db"),
                                       { QStringLiteral("user_1"), QStringLiteral("Administrator") }));
        QVERIFY(!QFileInfo::exists(QStringLiteral("backup/removed_20240305_1.txt")));
        QCOMPARE(QDir().entryList({ QStringLiteral("import.journal.*") }, QDir::Files | QDir::Hidden),
                 QStringList());
        QCOMPARE(QDir(QStringLiteral("backup")).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(QDir::setCurrent(m_data.path()));
    }

private:
    // Prepares the installation and runs the import in a process of its own,
    // killed at the moment (counted from 1); ended tells whether the import
    // ended before it, where names the moment for failure messages.
    bool killImportAt(int moment, bool *ended, QByteArray *where)
    {
        // The settings store as the second process left it: the file goes
        // first, so nothing this process kept of it stays.
        QFile::remove(QSettings().fileName());
        if (!prepare(false) || BackupFixture::snapshot() != m_former)
            return false;
        QProcess killed;
        killed.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        killed.start(QStringLiteral(BACKUP_IMPORT_KILLER),
                     { QDir::currentPath(), m_archive, QString::number(moment),
                       QStringLiteral("2024-03-05") });
        if (!killed.waitForFinished(60000))
            return false;
        const QStringList told = QString::fromLocal8Bit(killed.readAllStandardOutput())
                                         .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        *ended = told.contains(QStringLiteral("ended"));
        *where = QStringLiteral("moment %1 (%2)").arg(moment).arg(told.value(moment - 1)).toUtf8();
        if (told.size() != moment) {
            qWarning() << *where << "told" << told.size() << "moments";
            return false;
        }
        const bool exited = killed.exitStatus() == QProcess::NormalExit && killed.exitCode() == 0;
        if (*ended != exited)
            qWarning() << *where << "ended" << *ended << "exit" << killed.exitStatus() << killed.exitCode();
        return *ended == exited;
    }

    // Imports the archive up to the step, where the import stops as a kill
    // would stop it; false when it ended otherwise.
    bool stopImportAt(const QString &step)
    {
        BackupImport import;
        bool reached = false;
        import.setStepHook([&](const QString &done) {
            reached = reached || done == step;
            return !reached;
        });
        if (import.open(m_archive) != BackupArchive::Status::Read)
            return false;
        if (import.stage() && import.replace() != ImportJournal::Outcome::Stopped)
            return false;
        return reached;
    }

    // The installation every import starts from: two users, a stray file,
    // settings inside and outside the user list.
    bool prepare(bool obstacle)
    {
        if (!BackupFixture::reset(m_data.path()))
            return false;
        BackupFixture::setValue(QStringLiteral("users/user_1/precision"), 4);
        BackupFixture::setValue(QStringLiteral("window/maximized"), true);
        return BackupFixture::addUser(QStringLiteral("user_1"), QStringLiteral("Administrator"),
                                      QStringLiteral("databases/user_1.db"), "stara pierwsza")
                && BackupFixture::addUser(QStringLiteral("user_3"), QStringLiteral("Magazyn"),
                                          QStringLiteral("databases/user_3.db"), "stara trzecia")
                && TestFiles::write(QStringLiteral("databases/notes.txt"), "notatki")
                && TestFiles::write(QStringLiteral("databases/user_3.db-wal"), "dziennik trzeciej")
                && (!obstacle || QDir().mkdir(QStringLiteral("databases/user_2.db")))
                && olderThanWhatFollows();
    }

    // The user's files are older than anything the import then writes, as
    // at any real import. The file system's clock moves in ticks of a few
    // milliseconds, and a file changed in the tick the journal was written
    // in counts as changed after it: the fixture waits for the next tick.
    bool olderThanWhatFollows() const
    {
        qint64 newest = 0;
        for (const QString &folder : { QStringLiteral("databases"), QStringLiteral("backup") }) {
            const QFileInfoList files =
                    QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            for (const QFileInfo &file : files)
                newest = qMax(newest, qMax(file.metadataChangeTime().toMSecsSinceEpoch(),
                                           file.lastModified().toMSecsSinceEpoch()));
        }
        const QString probe = m_files.filePath(QStringLiteral("clock"));
        for (int tries = 0; tries < 1000; ++tries) {
            if (!TestFiles::write(probe, "tik"))
                return false;
            if (QFileInfo(probe).metadataChangeTime().toMSecsSinceEpoch() > newest)
                return true;
            QThread::msleep(1);
        }
        return false;
    }

    QTemporaryDir m_data;
    QTemporaryDir m_files;
    QString m_archive;
    QByteArray m_branch;
    Snapshot m_former;
    Snapshot m_imported;
};

VESTRANO_TEST_MAIN(tst_ImportRecovery)
#include "tst_importrecovery.moc"
