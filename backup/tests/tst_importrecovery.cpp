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
#include <QJsonDocument>
#include <QJsonObject>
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

// What the start tells when the records leave it open which import governs.
const char Undecided[] = "Poprzedni import danych został przerwany, a jego zapisy nie pozwalają "
                         "ustalić, które pliki import zdążył przenieść. Żadna baza danych nie "
                         "zostanie otwarta i niczego nie zmieniono.";

// Records that do not tell which import governs.
enum class Strange {
    EarlierJournal,
    EarlierJournalBesideBareFolder,
    JournalLeadingElsewhere,
    SecondCopyNoJournal,
    SecondCopy,
    UnreadableCopy,
};

QStringList stagingFolders()
{
    return QDir().entryList({ QStringLiteral("import-*") }, QDir::Dirs | QDir::Hidden);
}

// A path of the data directory as the messages show it.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath(path));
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

        // The whole journals of an earlier import at each of its phases, and
        // one as an earlier version wrote it, with no identifier.
        const struct {
            const char *name;
            const char *step;
            bool obstacle;
        } phases[] = {
            { "staging", "staged", false },
            { "replacing", "moved databases/user_1.db", false },
            { "rolling back", "returned databases/user_1.db", true },
        };
        for (const auto &phase : phases) {
            QVERIFY(prepare(phase.obstacle));
            QVERIFY(stopImportAt(QString::fromUtf8(phase.step)));
            m_earlier.append({ QByteArray("an earlier import's journal, ") + phase.name,
                               TestFiles::contents(ImportJournal::fileName()) });
        }
        QJsonObject unnamed = QJsonDocument::fromJson(m_earlier.at(1).second).object();
        QVERIFY(unnamed.contains(QStringLiteral("import")));
        unnamed.remove(QStringLiteral("import"));
        m_earlier.append({ "an earlier version's journal, replacing", QJsonDocument(unnamed).toJson() });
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
        // The journal gone, the staging folder not yet: the copy there
        // carries the import to its end again, finding every step done.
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

        QCOMPARE(ImportRecovery::recover(), expected == Installation::Imported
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
        QTest::addColumn<QString>("message");

        QTest::newRow("finished") << QStringLiteral("moved in databases/user_1.db")
                                  << QString::fromUtf8(Finished);
        QTest::newRow("rolled back") << QStringLiteral("staged") << QString::fromUtf8(RolledBack);
        // Nothing had changed: the folder goes without a word.
        QTest::newRow("staging folder without a journal") << QString() << QString();
    }

    void recoveryTellsOnce()
    {
        QFETCH(QString, step);
        QFETCH(QString, message);
        QVERIFY(prepare(false));
        if (!step.isEmpty()) {
            QVERIFY(stopImportAt(step));
        } else {
            QVERIFY(bareStagingFolder());
        }

        MessageAnswers answers;
        QVERIFY(ImportRecovery::run());
        QCOMPARE(answers.texts(), message.isEmpty() ? QStringList() : QStringList{ message });
        if (!message.isEmpty()) {
            QCOMPARE(answers.asked().at(0).textFormat, Qt::PlainText);
            QCOMPARE(answers.asked().at(0).icon, QMessageBox::Information);
        }
        answers.clear();
        QVERIFY(ImportRecovery::run());
        QCOMPARE(answers.texts(), QStringList());
        QCOMPARE(stagingFolders(), QStringList());
        QVERIFY(!ImportJournal::exists());
    }

    // Records that leave it open which import governs: a journal of another
    // import, or one leading out of its folders, with no copy of its own
    // beside it; copies of two imports; a copy that cannot be read. Nothing
    // changes, the staging folders that may hold the only record of an
    // import stay, no database opens, and the user is told what lies where,
    // at every start until a hand removes the record that does not belong.
    void undecidedRecordsChangeNothing_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<Strange>("strange");
        QTest::addColumn<QStringList>("told");
        const QString elsewhere = QStringLiteral("którego nie ma");
        const QString notOurs = QStringLiteral("nie jest dziennikiem importu tego programu");
        const QString noRecord = QStringLiteral("bez zapisu importu");
        const QString moving = QStringLiteral("według którego import przenosił bazy danych");
        const QString unreadable = QStringLiteral("nieczytelny albo nie należy do tego katalogu");
        const QString missing = QStringLiteral("dziennika importu");

        QTest::newRow("an earlier import's journal, no staging folder")
                << QString() << Strange::EarlierJournal << QStringList{ elsewhere };
        QTest::newRow("an earlier import's journal, a staging folder without a record")
                << QString() << Strange::EarlierJournalBesideBareFolder
                << QStringList{ elsewhere, noRecord };
        QTest::newRow("a journal leading out of its folders")
                << QString() << Strange::JournalLeadingElsewhere << QStringList{ notOurs, noRecord };
        QTest::newRow("two imports' copies, no journal")
                << QStringLiteral("moved databases/user_1.db") << Strange::SecondCopyNoJournal
                << QStringList{ missing, moving, moving };
        QTest::newRow("the journal and another import's copy")
                << QStringLiteral("moved databases/user_1.db") << Strange::SecondCopy
                << QStringList{ QStringLiteral("według niego import przenosił"), moving, moving };
        QTest::newRow("an unreadable copy, no journal")
                << QStringLiteral("moved databases/user_1.db") << Strange::UnreadableCopy
                << QStringList{ missing, unreadable };
    }

    void undecidedRecordsChangeNothing()
    {
        QFETCH(QString, step);
        QFETCH(Strange, strange);
        QFETCH(QStringList, told);
        FixedToday today(QDate(2024, 3, 5));
        QVERIFY(prepare(false));
        if (!step.isEmpty())
            QVERIFY(stopImportAt(step));
        const QString staging = stagingFolders().value(0);
        switch (strange) {
        case Strange::EarlierJournalBesideBareFolder:
            QVERIFY(bareStagingFolder());
            Q_FALLTHROUGH();
        case Strange::EarlierJournal:
            QVERIFY(TestFiles::write(ImportJournal::fileName(), m_earlier.value(1).second));
            break;
        case Strange::JournalLeadingElsewhere:
            QVERIFY(bareStagingFolder());
            QVERIFY(TestFiles::write(
                    ImportJournal::fileName(),
                    "{\"phase\": \"replacing\", \"staging\": \"import-Xy12Zq\", "
                    "\"originals\": [{\"path\": \"databases/../../x\", \"copy\": \"\"}]}"));
            break;
        case Strange::SecondCopyNoJournal:
        case Strange::SecondCopy: {
            // The same records under another folder and another import's
            // identifier.
            const QByteArray journal = TestFiles::contents(ImportJournal::fileName());
            ImportJournal other;
            QVERIFY(other.loadCopy(staging));
            const QString second = QStringLiteral("import-Zz98Yx");
            QVERIFY(QDir().mkdir(second));
            other.setId(ImportJournal::newId());
            QVERIFY(ImportJournal::markStaging(second, other.id()));
            QList<ImportJournal::Staged> staged = other.staged();
            for (ImportJournal::Staged &file : staged) {
                const QString moved = second + file.file.mid(staging.size());
                QVERIFY(QFile::copy(file.file, moved));
                file.file = moved;
            }
            other.setStaged(staged);
            other.setStaging(second);
            QVERIFY(other.save());
            QVERIFY(QFile::remove(ImportJournal::fileName()));
            if (strange == Strange::SecondCopy)
                QVERIFY(TestFiles::write(ImportJournal::fileName(), journal));
            break;
        }
        case Strange::UnreadableCopy:
            QVERIFY(QFile::remove(ImportJournal::fileName()));
            QVERIFY(TestFiles::write(ImportJournal::copyPath(staging), "{\"phase\": \"repl"));
            break;
        }
        const Snapshot before = BackupFixture::snapshot();
        const QStringList folders = ImportJournal::stagingFolders();

        for (int start = 0; start < 2; ++start) {
            MessageAnswers answers;
            QVERIFY(!ImportRecovery::run());
            QCOMPARE(BackupFixture::snapshot(), before);
            QCOMPARE(answers.texts().size(), 1);
            QCOMPARE(answers.asked().at(0).icon, QMessageBox::Warning);
            QCOMPARE(answers.asked().at(0).textFormat, Qt::PlainText);
            const QString text = answers.texts().at(0);
            QVERIFY2(text.startsWith(QString::fromUtf8(Undecided)), qPrintable(text));
            QStringList named = told;
            named << shown(ImportJournal::fileName()) << shown(QStringLiteral("backup"))
                  << shown(QStringLiteral("databases"));
            for (const QString &folder : folders)
                named << shown(folder);
            for (const QString &part : std::as_const(named))
                QVERIFY2(text.count(part) >= qMax(1, told.count(part)),
                         qPrintable(part + QLatin1Char('\n') + text));
        }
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

    // The kill trial again, and after each kill the journal deleted (where
    // one is left) or, at every moment, the whole journal of an earlier
    // import put in its place: of each of its phases, and one of an earlier
    // version, which holds no identifier. Wherever the staging folder holds
    // the journal's copy, the copy names the import and governs: the whole
    // former installation or the whole imported one, told as what it is, and
    // never the former after the imported. Where nothing names the import
    // (before its copy is written, after its end) nothing changes, nothing
    // opens and the user is told what lies where. No staging folder is
    // removed but by its own import's end.
    void strangeJournalAtEveryMoment()
    {
#ifndef Q_OS_UNIX
        QSKIP("The trial kills its second process with SIGKILL.");
#endif
        FixedToday today(QDate(2024, 3, 5));
        struct Variant
        {
            QByteArray name;
            // Empty: the journal deleted.
            QByteArray journal;
            bool importedSeen = false;
            int former = 0;
            int imported = 0;
            int undecided = 0;
        };
        QList<Variant> variants{ { "journal deleted", QByteArray() } };
        for (const auto &earlier : std::as_const(m_earlier))
            variants.append({ earlier.first, earlier.second });
        bool ended = false;
        for (int moment = 1; !ended && moment < 500; ++moment) {
            QByteArray where;
            QVERIFY(killImportAt(moment, &ended, &where));
            const Snapshot killed = BackupFixture::snapshot();
            const bool journal = ImportJournal::exists();
            const bool copied = std::any_of(killed.keyBegin(), killed.keyEnd(), [](const QString &path) {
                return path.endsWith(QLatin1String("/.vestrano-import.journal"));
            });
            for (Variant &variant : variants) {
                const bool deleted = variant.journal.isEmpty();
                if (deleted && !journal)
                    continue;
                const QByteArray how = where + ", " + variant.name;
                QVERIFY2(BackupFixture::restore(m_data.path(), killed), how.constData());
                QFile::remove(ImportJournal::fileName());
                if (!deleted)
                    QVERIFY(TestFiles::write(ImportJournal::fileName(), variant.journal));
                const Snapshot before = BackupFixture::snapshot();

                MessageAnswers answers;
                const bool opened = ImportRecovery::run();
                const QByteArray said = how + ": " + answers.texts().join(QLatin1Char(' ')).toUtf8();
                const Snapshot recovered = BackupFixture::snapshot();
                // Decided wherever the import's copy is there to govern.
                QVERIFY2(opened == copied || (deleted && opened), said.constData());
                if (!opened) {
                    QVERIFY2(recovered == before, how.constData());
                    QVERIFY2(answers.texts().size() == 1
                                     && answers.texts().first().startsWith(QString::fromUtf8(Undecided)),
                             said.constData());
                    for (const QString &folder : ImportJournal::stagingFolders())
                        QVERIFY2(answers.texts().first().contains(shown(folder)), said.constData());
                    QVERIFY(!ImportRecovery::run());
                    QVERIFY2(BackupFixture::snapshot() == before, how.constData());
                    ++variant.undecided;
                    continue;
                }
                if (recovered == m_imported) {
                    QVERIFY2(answers.texts() == QStringList{ QString::fromUtf8(Finished) }, said.constData());
                    variant.importedSeen = true;
                    ++variant.imported;
                } else {
                    QVERIFY2(recovered == m_former, said.constData());
                    // Silent only where no record told of a move.
                    QVERIFY2(answers.texts() == QStringList{ QString::fromUtf8(RolledBack) }
                                     || (deleted && answers.texts().isEmpty()),
                             said.constData());
                    QVERIFY2(!variant.importedSeen, said.constData());
                    ++variant.former;
                }
                QVERIFY2(!ImportJournal::exists(), how.constData());
                QVERIFY2(stagingFolders().isEmpty(), how.constData());
                QCOMPARE(ImportRecovery::recover(), ImportRecovery::Outcome::Nothing);
            }
        }
        QVERIFY(ended);
        for (const Variant &variant : std::as_const(variants)) {
            qDebug() << variant.name.constData() << "former" << variant.former << "imported"
                     << variant.imported << "undecided" << variant.undecided;
            QVERIFY(variant.former > 0);
            QVERIFY(variant.imported > 0);
            // A deleted journal always leaves its copy to go by.
            QVERIFY(variant.journal.isEmpty() ? variant.undecided == 0 : variant.undecided > 0);
        }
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
        QVERIFY(ImportJournal::markStaging(QStringLiteral("import-Qw12Er"), ImportJournal::newId()));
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

    // A marked staging folder with a database half written and no record:
    // an import stopped before its journal was first written.
    static bool bareStagingFolder()
    {
        const QString folder = QStringLiteral("import-Xy12Zq");
        return QDir().mkdir(folder) && ImportJournal::markStaging(folder, ImportJournal::newId())
                && TestFiles::write(folder + QStringLiteral("/user_1.db"), "połowa");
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
    // Whole journals of an earlier import, by what they are.
    QList<QPair<QByteArray, QByteArray>> m_earlier;
};

VESTRANO_TEST_MAIN(tst_ImportRecovery)
#include "tst_importrecovery.moc"
