#include "BackupArchive.h"
#include "BackupFixture.h"
#include "MainWindow.h"

#include "FileDialogAnswers.h"
#include "FileSizeLimit.h"
#include "FixedToday.h"
#include "MessageAnswers.h"
#include "ProgramInstance.h"
#include "Settings.h"
#include "SingleInstanceGuard.h"
#include "SmallFileSystem.h"
#include "TemplateDatabase.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QLineEdit>
#include <QLocalServer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

namespace {

using Entry = BackupArchive::Entry;

template <typename T>
T *child(QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}

const char *const Question =
        "Wraz z importem danych stara lista użytkowników oraz bazy danych zostaną zastąpione "
        "tymi pochodzącymi z archiwum. Zaimportowane bazy danych zostaną umieszczone w katalogu "
        "<i>databases</i>. Prywatne ustawienia użytkowników zostaną przywrócone do stanu "
        "domyślnego. Czy chcesz kontynuować?";
const char *const Done =
        "Dokonano importu danych. <br><b>Zamknij i uruchom ponownie program Vestrano!</b>";
const char *const NoAccess = "Brak dostępu do archiwum.";
const char *const BadHeader = "Problem z odczytem archiwum. Błędny nagłówek.";
const char *const BadSize =
        "Problem z odczytem archiwum. Niepoprawny rozmiar pliku. Być może plik został uszkodzony.";
const char *const Damaged = "Problem z odczytem archiwum. Archiwum jest uszkodzone.";
const char *const Aborted = "Import danych przerwano; dotychczasowe dane nie zostały zmienione.";
const char *const Running = "Program Vestrano jest uruchomiony. Zamknij go przed importem danych.";

QString mismatch(const QString &name)
{
    return QStringLiteral("Wystąpiły problemy z importem bazy danych %1. "
                          "Sumy kontrolne nie zgadzają się.").arg(name);
}

QList<Entry> archivedUsers()
{
    return { BackupFixture::entry(QStringLiteral("user_2"), QStringLiteral("Zakład <b>Północ</b>"),
                                  QStringLiteral("databases/user_2.db"), "baza północna"),
             BackupFixture::entry(QStringLiteral("user_5"), QStringLiteral("Oddział"),
                                  QStringLiteral("../../etc/user_5.db"), "baza oddziału") };
}

constexpr QFileDevice::Permissions OwnerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A file's permissions for its owner, its group and the others.
QFileDevice::Permissions permissions(const QString &path)
{
    const QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner
            | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
            | QFileDevice::ExeOther;
    return QFile::permissions(path) & all;
}

QStringList fileNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

enum class Failure {
    TruncatedInLists,
    TruncatedInRecord,
    RecordByteFlipped,
    ChecksumDigitChanged,
    ListShorterThanKeys,
    ByteAppended,
    SwappedAfterPreview,
    TypedPathToNoFile,
    UnreadableFile,
    ReadOnlyBackup,
    MainProgramRunning,
};

// Where the import runs out of room.
enum class Disk { Small, Limited };

} // namespace

class tst_BackupImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(m_files.isValid());
        // A main program that another process runs on this machine must not
        // stand in the way, nor be mistaken for the one a test starts.
        qputenv("USER", "backup-test-" + QByteArray::number(QCoreApplication::applicationPid()));
    }

    void init()
    {
        QVERIFY(BackupFixture::reset(m_data.path()));
        QVERIFY(QDir(m_files.path()).removeRecursively());
        QVERIFY(QDir().mkpath(m_files.path()));
        // The installation of every test: two users, a stray file and
        // settings inside and outside the user list.
        QVERIFY(BackupFixture::addUser(QStringLiteral("user_1"), QStringLiteral("Administrator"),
                                       QStringLiteral("databases/user_1.db"), "stara pierwsza"));
        QVERIFY(BackupFixture::addUser(QStringLiteral("user_3"), QStringLiteral("Magazyn"),
                                       QStringLiteral("databases/user_3.db"), "stara trzecia"));
        QVERIFY(TestFiles::write(QStringLiteral("databases/notes.txt"), "notatki"));
        BackupFixture::setValue(QStringLiteral("users/user_1/precision"), 4);
        BackupFixture::setValue(QStringLiteral("users/user_3/precision"), 2);
        BackupFixture::setValue(QStringLiteral("window/maximized"), true);
    }

    void replacesUsersAndDatabases()
    {
        FixedToday today(QDate(2024, 3, 5));
        const QString archive = write(QStringLiteral("kopia.backup"),
                                      BackupArchive::toBytes(archivedUsers()));
        MainWindow window;
        MessageAnswers answers;
        import(window, archive, &answers);

        QCOMPARE(answers.texts(), (QStringList{ QString::fromUtf8(Question), QString::fromUtf8(Done) }));
        QCOMPARE(answers.asked().at(0).icon, QMessageBox::Question);
        QCOMPARE(answers.asked().at(1).title, QStringLiteral("Import danych"));
        QCOMPARE(answers.asked().at(1).icon, QMessageBox::Information);

        // The archive's users under new keys and paths, nothing else of theirs.
        QCOMPARE(BackupFixture::value(QStringLiteral("users/user_1/name")).toString(),
                 QStringLiteral("Zakład <b>Północ</b>"));
        QCOMPARE(BackupFixture::value(QStringLiteral("users/user_1/database")).toString(),
                 QStringLiteral("databases/user_1.db"));
        QCOMPARE(BackupFixture::value(QStringLiteral("users/user_2/name")).toString(),
                 QStringLiteral("Oddział"));
        QCOMPARE(BackupFixture::value(QStringLiteral("users/user_2/database")).toString(),
                 QStringLiteral("databases/user_2.db"));
        QVERIFY(!BackupFixture::value(QStringLiteral("users/user_1/precision")).isValid());
        QVERIFY(!BackupFixture::value(QStringLiteral("users/user_3/name")).isValid());
        QCOMPARE(BackupFixture::value(QStringLiteral("window/maximized")).toBool(), true);

        QCOMPARE(fileNames(QStringLiteral("databases")),
                 (QStringList{ QStringLiteral("user_1.db"), QStringLiteral("user_2.db") }));
        QCOMPARE(TestFiles::contents(QStringLiteral("databases/user_1.db")), QByteArray("baza północna"));
        QCOMPARE(TestFiles::contents(QStringLiteral("databases/user_2.db")), QByteArray("baza oddziału"));
        // The archive's paths are never used.
        QVERIFY(!QFile::exists(QStringLiteral("../../etc/user_5.db")));
        // As the main program's own database files: the owner's alone.
        for (const QString &name : fileNames(QStringLiteral("databases")))
            QCOMPARE(permissions(QStringLiteral("databases/") + name), OwnerReadWrite);

        // The three former files, whatever their names.
        QCOMPARE(fileNames(QStringLiteral("backup")),
                 (QStringList{ QStringLiteral("removed_20240305_1.db"),
                               QStringLiteral("removed_20240305_2.db"),
                               QStringLiteral("removed_20240305_3.db") }));
        QCOMPARE(copiedContents(), (QSet<QByteArray>{ "notatki", "stara pierwsza", "stara trzecia" }));
        // Nothing left of the staging.
        QCOMPARE(QDir().entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{ QStringLiteral("backup"), QStringLiteral("databases") }));

        QTreeWidget *users = child<QTreeWidget>(window, "exportList");
        QCOMPARE(users->topLevelItemCount(), 2);
        QCOMPARE(users->topLevelItem(0)->text(0), QStringLiteral("Zakład <b>Północ</b>"));
        QCOMPARE(users->topLevelItem(1)->text(2), BackupArchive::checksum("baza oddziału"));

        // The same day goes on counting.
        answers.clear();
        import(window, archive, &answers);
        QCOMPARE(answers.texts().last(), QString::fromUtf8(Done));
        QCOMPARE(fileNames(QStringLiteral("backup")).size(), 5);
        QCOMPARE(TestFiles::contents(QStringLiteral("backup/removed_20240305_4.db")),
                 QByteArray("baza północna"));
        QCOMPARE(TestFiles::contents(QStringLiteral("backup/removed_20240305_5.db")),
                 QByteArray("baza oddziału"));
    }

    void emptyArchiveIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("length field only") << QByteArray(8, '\0');
        QTest::newRow("four empty lists") << BackupArchive::toBytes({});
    }

    // An archive without users would leave the installation without any.
    void emptyArchiveIsRefused()
    {
        QFETCH(QByteArray, bytes);
        const QString archive = write(QStringLiteral("pusta.backup"), bytes);
        const auto before = BackupFixture::snapshot();
        MainWindow window;
        MessageAnswers answers;
        import(window, archive, &answers);
        QCOMPARE(answers.texts(), (QStringList{ QString::fromUtf8(Question),
                                                QStringLiteral("Archiwum nie zawiera żadnego "
                                                               "użytkownika. ")
                                                        + QString::fromUtf8(Aborted) }));
        QCOMPARE(BackupFixture::snapshot(), before);
        QCOMPARE(child<QTreeWidget>(window, "exportList")->topLevelItemCount(), 2);
    }

    void answeringNoChangesNothing()
    {
        const QString archive = write(QStringLiteral("kopia.backup"),
                                      BackupArchive::toBytes(archivedUsers()));
        const auto before = BackupFixture::snapshot();
        MainWindow window;
        MessageAnswers answers(QMessageBox::No);
        child<QLineEdit>(window, "fileName")->setText(archive);
        child<QPushButton>(window, "importFile")->setEnabled(true);
        child<QPushButton>(window, "importFile")->click();
        QCOMPARE(answers.texts(), QStringList{ QString::fromUtf8(Question) });
        QCOMPARE(BackupFixture::snapshot(), before);
    }

    void nothingIsLost_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("archiveRejected");

        const QString question = QString::fromUtf8(Question);
        const QString named = QStringLiteral("Zakład <b>Północ</b>");
        QTest::newRow("truncated inside the lists")
                << Failure::TruncatedInLists << QStringList{ question, QString::fromUtf8(BadSize) } << true;
        QTest::newRow("truncated inside a record")
                << Failure::TruncatedInRecord << QStringList{ question, QString::fromUtf8(BadSize) } << true;
        QTest::newRow("record byte flipped")
                << Failure::RecordByteFlipped
                << QStringList{ question, mismatch(named), QString::fromUtf8(Aborted) } << false;
        QTest::newRow("checksum digit changed")
                << Failure::ChecksumDigitChanged
                << QStringList{ question, mismatch(QStringLiteral("Oddział")), QString::fromUtf8(Aborted) }
                << false;
        QTest::newRow("list shorter than the keys")
                << Failure::ListShorterThanKeys << QStringList{ question, QString::fromUtf8(Damaged) } << true;
        QTest::newRow("byte appended")
                << Failure::ByteAppended << QStringList{ question, QString::fromUtf8(BadSize) } << true;
        QTest::newRow("swapped after the preview for 7 bytes")
                << Failure::SwappedAfterPreview << QStringList{ question, QString::fromUtf8(BadHeader) }
                << true;
        QTest::newRow("typed path to no file")
                << Failure::TypedPathToNoFile << QStringList{ QString::fromUtf8(NoAccess) } << false;
        QTest::newRow("unreadable file")
                << Failure::UnreadableFile << QStringList{ question, QString::fromUtf8(NoAccess) } << false;
        QTest::newRow("read-only backup")
                << Failure::ReadOnlyBackup
                << QStringList{ question,
                                QStringLiteral("Nie udało się wykonać kopii bazy danych notes.txt w "
                                               "katalogu backup. ") + QString::fromUtf8(Aborted) }
                << false;
        QTest::newRow("main program running")
                << Failure::MainProgramRunning << QStringList{ QString::fromUtf8(Running) } << false;
    }

    void nothingIsLost()
    {
        QFETCH(Failure, failure);
        QFETCH(QStringList, messages);
        QFETCH(bool, archiveRejected);

        const QByteArray good = BackupArchive::toBytes(archivedUsers());
        QByteArray bytes = good;
        switch (failure) {
        case Failure::TruncatedInLists:
            bytes.truncate(40);
            break;
        case Failure::TruncatedInRecord:
            bytes.chop(3);
            break;
        case Failure::RecordByteFlipped:
            // Inside the first record's bytes.
            bytes[good.indexOf("baza p")] = 'B';
            break;
        case Failure::ChecksumDigitChanged: {
            const qsizetype at = good.indexOf(BackupFixture::utf16(archivedUsers().at(1).checksum));
            bytes[at + 1] = bytes[at + 1] == '0' ? '1' : '0';
            break;
        }
        case Failure::ListShorterThanKeys: {
            // One name less, the count and the length field made to agree:
            // the name count follows the key list of two six-letter keys.
            const qsizetype nameCount = 8 + 4 + 2 * (4 + 12);
            bytes[nameCount + 3] = 1;
            const QByteArray second = BackupFixture::utf16(archivedUsers().at(1).name);
            bytes.remove(bytes.indexOf(second) - 4, 4 + second.size());
            bytes.replace(0, 8, BackupFixture::bigEndian64(bytes.size() - 8));
            break;
        }
        case Failure::ByteAppended:
            bytes.append('x');
            break;
        default:
            break;
        }
        const QString archive = write(QStringLiteral("kopia.backup"), bytes);

        MainWindow window;
        FileDialogAnswers files;
        MessageAnswers answers(QMessageBox::Yes);
        QLocalServer mainProgram;
        QString path = archive;
        switch (failure) {
        case Failure::SwappedAfterPreview:
            files.enqueue(archive);
            child<QPushButton>(window, "selectFile")->click();
            QCOMPARE(child<QTreeWidget>(window, "importList")->topLevelItemCount(), 2);
            QVERIFY(TestFiles::write(archive, "1234567"));
            break;
        case Failure::TypedPathToNoFile:
            path = m_files.filePath(QStringLiteral("brak.backup"));
            break;
        case Failure::UnreadableFile:
            if (BackupFixture::permissionsIgnored())
                QSKIP("Permissions do not bind the superuser.");
            QVERIFY(QFile::setPermissions(archive, QFileDevice::WriteOwner));
            break;
        case Failure::ReadOnlyBackup:
            QVERIFY(BackupFixture::makeReadOnly(QStringLiteral("backup")));
            break;
        case Failure::MainProgramRunning:
            QVERIFY(mainProgram.listen(ProgramInstance::key()));
            break;
        default:
            break;
        }

        const auto before = BackupFixture::snapshot();
        if (failure != Failure::SwappedAfterPreview)
            child<QLineEdit>(window, "fileName")->setText(path);
        child<QPushButton>(window, "importFile")->setEnabled(true);
        child<QPushButton>(window, "importFile")->click();

        QCOMPARE(answers.texts(), messages);
        for (const Message::Request &request : answers.asked()) {
            if (request.icon == QMessageBox::Warning)
                QCOMPARE(request.textFormat, Qt::PlainText);
        }
        QCOMPARE(BackupFixture::snapshot(), before);
        QCOMPARE(child<QLineEdit>(window, "fileName")->text().isEmpty(), archiveRejected);
        QCOMPARE(child<QPushButton>(window, "importFile")->isEnabled(), !archiveRejected);
        QCOMPARE(child<QTreeWidget>(window, "exportList")->topLevelItemCount(), 2);
    }

    void everyTruncationChangesNothing()
    {
        const QByteArray good = BackupArchive::toBytes(
                { BackupFixture::entry(QStringLiteral("user_1"), QStringLiteral("A"),
                                       QStringLiteral("d"), "abc") });
        const QString archive = m_files.filePath(QStringLiteral("ucięta.backup"));
        const auto before = BackupFixture::snapshot();
        MainWindow window;
        for (int size = 0; size < good.size(); ++size) {
            QVERIFY(TestFiles::write(archive, good.left(size)));
            MessageAnswers answers(QMessageBox::Yes);
            // As after a choice of the file, before it was cut.
            child<QLineEdit>(window, "fileName")->setText(archive);
            child<QPushButton>(window, "importFile")->setEnabled(true);
            child<QPushButton>(window, "importFile")->click();
            QCOMPARE(answers.texts().size(), 2);
            QCOMPARE(answers.texts().at(1),
                     QString::fromUtf8(size <= 7 ? BadHeader : BadSize));
            QCOMPARE(BackupFixture::snapshot(), before);
        }
    }

    void unreadEntryKeepsTheDatabase_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("kept");
        QTest::newRow("the same user") << QStringLiteral("user_1") << QStringLiteral("Administrator")
                                       << true;
        // The same key under another name is another installation's user.
        QTest::newRow("the same key, another name")
                << QStringLiteral("user_1") << QStringLiteral("Nieczytelna") << false;
        QTest::newRow("a user of no database here")
                << QStringLiteral("user_7") << QStringLiteral("Nieczytelna") << false;
    }

    // A user whose database the export could not read keeps the database
    // this installation has for it, or gets a new one from the template;
    // never an empty file.
    void unreadEntryKeepsTheDatabase()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(bool, kept);
        const Entry unreadable = BackupFixture::unreadableEntry(
                key, name, QStringLiteral("databases/%1.db").arg(key), 2048);
        const QString archive = write(QStringLiteral("niepełna.backup"),
                                      BackupArchive::toBytes({ archivedUsers().at(1), unreadable }));
        MainWindow window;
        MessageAnswers answers;
        import(window, archive, &answers);
        const QString note = kept ? QStringLiteral("zachowano jego dotychczasową bazę danych.")
                                  : QStringLiteral("utworzono dla niego nową, pustą bazę danych.");
        QCOMPARE(answers.texts(),
                 (QStringList{ QString::fromUtf8(Question),
                               QString::fromUtf8(Done)
                                       + QStringLiteral("<br><br>Archiwum nie zawierało bazy "
                                                        "danych użytkownika %1 (nie udało się jej "
                                                        "odczytać przy eksporcie); ").arg(name)
                                       + note }));
        const QString database = QStringLiteral("databases/user_2.db");
        QCOMPARE(TestFiles::contents(database),
                 kept ? QByteArray("stara pierwsza")
                      : TestFiles::contents(TemplateDatabase::resourcePath()));
        QVERIFY(TestFiles::contents(database).size() > 0);
        QCOMPARE(permissions(database), OwnerReadWrite);
        QCOMPARE(BackupFixture::value(QStringLiteral("users/user_2/name")).toString(), name);
        QCOMPARE(BackupFixture::value(QStringLiteral("users/user_2/database")).toString(), database);
        // The former file is in "backup" all the same.
        QVERIFY(copiedContents().contains("stara pierwsza"));
    }

    // A move of the replacement that fails undoes every move before it.
    void failureWhileReplacingRestoresEverything()
    {
        FixedToday today(QDate(2024, 3, 5));
        // A folder takes the name the first database must move to.
        QVERIFY(QDir().mkdir(QStringLiteral("databases/user_1.db.folder")));
        QVERIFY(QFile::rename(QStringLiteral("databases/user_1.db"), QStringLiteral("databases/first.db")));
        QVERIFY(QFile::rename(QStringLiteral("databases/user_1.db.folder"), QStringLiteral("databases/user_1.db")));
        const QString archive = write(QStringLiteral("kopia.backup"),
                                      BackupArchive::toBytes(archivedUsers()));
        const auto before = BackupFixture::snapshot();
        MainWindow window;
        MessageAnswers answers;
        import(window, archive, &answers);
        QCOMPARE(answers.texts(),
                 (QStringList{ QString::fromUtf8(Question),
                               QStringLiteral("Nie udało się umieścić bazy danych user_1.db w "
                                              "katalogu databases. ")
                                       + QString::fromUtf8(Aborted) }));
        QCOMPARE(BackupFixture::snapshot(), before);
        QCOMPARE(child<QTreeWidget>(window, "exportList")->topLevelItemCount(), 2);
    }

    void roundTripIntoAFreshInstallation()
    {
        QVERIFY(BackupFixture::reset(m_data.path()));
        const QString absolute = m_files.filePath(QStringLiteral("zewnętrzna.db"));
        QVERIFY(BackupFixture::addUser(QStringLiteral("user_1"), QStringLiteral("Pusta"),
                                       QStringLiteral("databases/user_1.db"), QByteArray("")));
        const QByteArray unnamed = BackupFixture::database(QStringLiteral("bez nazwy"));
        QVERIFY(BackupFixture::addUser(QStringLiteral("user_2"), QString(),
                                       QStringLiteral("databases/user_2.db"), unnamed));
        const QByteArray external = BackupFixture::database(QString(70, QLatin1Char('z')), 1000);
        QVERIFY(BackupFixture::addUser(QStringLiteral("user_3"), QStringLiteral("Zewnętrzna"),
                                       absolute, external));
        const QString archive = m_files.filePath(QStringLiteral("pełna.backup"));
        {
            MainWindow window;
            FileDialogAnswers files;
            files.enqueue(archive);
            MessageAnswers answers;
            child<QPushButton>(window, "exportFile")->click();
            QCOMPARE(answers.texts().size(), 1);
        }

        QVERIFY(BackupFixture::reset(m_data.path()));
        MainWindow window;
        MessageAnswers answers;
        import(window, archive, &answers);
        QCOMPARE(answers.texts().last(), QString::fromUtf8(Done));
        const QStringList names{ QStringLiteral("Pusta"), QString(), QStringLiteral("Zewnętrzna") };
        const QList<QByteArray> contents{ QByteArray(""), unnamed, external };
        for (int i = 0; i < 3; ++i) {
            const QString key = QStringLiteral("users/user_%1/").arg(i + 1);
            QCOMPARE(BackupFixture::value(key + QStringLiteral("name")).toString(), names.at(i));
            QCOMPARE(BackupFixture::value(key + QStringLiteral("database")).toString(),
                     QStringLiteral("databases/user_%1.db").arg(i + 1));
            QCOMPARE(TestFiles::contents(QStringLiteral("databases/user_%1.db").arg(i + 1)),
                     contents.at(i));
        }
        QCOMPARE(TestFiles::contents(absolute), external);
    }

    // From the check for a running main program to the end, the import
    // holds the main program's guard: a main program started meanwhile is
    // told that it runs already.
    void guardIsHeldWhileImporting()
    {
        const QString archive = write(QStringLiteral("kopia.backup"),
                                      BackupArchive::toBytes(archivedUsers()));
        MainWindow window;
        FileDialogAnswers files;
        files.enqueue(archive);
        child<QPushButton>(window, "selectFile")->click();
        QStringList refused;
        Message::setResponder([&refused](const Message::Request &request) {
            SingleInstanceGuard mainProgram;
            if (mainProgram.isRunning())
                refused.append(request.text);
            return QMessageBox::Yes;
        });
        child<QPushButton>(window, "importFile")->click();
        Message::setResponder(Message::Responder());
        QCOMPARE(refused, (QStringList{ QString::fromUtf8(Question), QString::fromUtf8(Done) }));
        SingleInstanceGuard afterwards;
        QVERIFY(!afterwards.isRunning());
    }

    void fullDiskIsNamed_data()
    {
        QTest::addColumn<Disk>("disk");
        QTest::addColumn<QString>("message");
        const QString aborted = QString::fromUtf8(Aborted);
        QTest::newRow("small file system")
                << Disk::Small
                << QStringLiteral("^Nie można zapisać baz danych z archiwum w katalogu %1\\. Na dysku "
                                  "brakuje miejsca: potrzeba 80,0 KiB, a wolne jest [0-9,]+ KiB\\. ")
                           + aborted + QLatin1Char('$');
        QTest::newRow("file size limit")
                << Disk::Limited
                << QStringLiteral("^Nie udało się zapisać pliku %1/import-[A-Za-z0-9]{6}/user_[12]\\.db"
                                  "\\. Błąd zapisu: [^.]+\\. ")
                           + aborted + QLatin1Char('$');
    }

    // A write that fails is reported as a write error, with the file or
    // folder and, where the disk is too small, the room needed; the archive
    // is not blamed and nothing changes.
    void fullDiskIsNamed()
    {
        QFETCH(Disk, disk);
        QFETCH(QString, message);
        const QString archive = write(QStringLiteral("duża.backup"), BackupArchive::toBytes(
                { BackupFixture::entry(QStringLiteral("user_1"), QStringLiteral("Pierwszy"),
                                       QStringLiteral("databases/user_1.db"), QByteArray(40000, 'a')),
                  BackupFixture::entry(QStringLiteral("user_2"), QStringLiteral("Drugi"),
                                       QStringLiteral("databases/user_2.db"),
                                       QByteArray(40000, 'b')) }));
        std::unique_ptr<SmallFileSystem> small;
        std::unique_ptr<FileSizeLimit> limit;
        if (disk == Disk::Small) {
            const QString mounted = m_files.filePath(QStringLiteral("dysk"));
            small = std::make_unique<SmallFileSystem>(mounted, 64 * 1024);
            if (!small->isMounted())
                QSKIP("No file system can be mounted here (Linux and the superuser only).");
            QVERIFY(BackupFixture::reset(mounted));
            QVERIFY(BackupFixture::addUser(QStringLiteral("user_1"), QStringLiteral("Administrator"),
                                           QStringLiteral("databases/user_1.db"), "stara"));
        }
        const auto before = BackupFixture::snapshot();
        MainWindow window;
        MessageAnswers answers;
        {
            if (disk == Disk::Limited) {
                limit = std::make_unique<FileSizeLimit>(16 * 1024);
                if (!limit->isSet())
                    QSKIP("No file size limit can be set here.");
            }
            import(window, archive, &answers);
            limit.reset();
        }
        QCOMPARE(answers.texts().size(), 2);
        const QRegularExpression expected(
                message.arg(QRegularExpression::escape(QDir::currentPath())));
        QVERIFY2(expected.match(answers.texts().at(1)).hasMatch(), qPrintable(answers.texts().at(1)));
        QCOMPARE(answers.asked().at(1).textFormat, Qt::PlainText);
        QCOMPARE(BackupFixture::snapshot(), before);
        QVERIFY(QDir::setCurrent(m_data.path()));
    }

    void earlierArchivesImport_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("one user") << QStringLiteral("one-user.backup");
        QTest::newRow("two users") << QStringLiteral("two-users.backup");
        QTest::newRow("unreadable and unnamed") << QStringLiteral("unreadable-and-unnamed.backup");
    }

    // Archives written by earlier versions of the program import as they did.
    void earlierArchivesImport()
    {
        QFETCH(QString, file);
        const QString archive = QStringLiteral(BACKUP_EARLIER_ARCHIVES "/") + file;
        QList<Entry> entries;
        QCOMPARE(BackupArchive::readFile(archive, BackupArchive::Scope::Records, &entries),
                 BackupArchive::Status::Read);
        MainWindow window;
        MessageAnswers answers;
        import(window, archive, &answers);
        QVERIFY(answers.texts().last().startsWith(QString::fromUtf8(Done)));
        QCOMPARE(fileNames(QStringLiteral("databases")).size(), entries.size());
        for (int i = 0; i < entries.size(); ++i) {
            const Entry &entry = entries.at(i);
            const QString key = QStringLiteral("users/user_%1/").arg(i + 1);
            const QString database = QStringLiteral("databases/user_%1.db").arg(i + 1);
            QCOMPARE(BackupFixture::value(key + QStringLiteral("name")).toString(), entry.name);
            QCOMPARE(BackupFixture::value(key + QStringLiteral("database")).toString(), database);
            QCOMPARE(TestFiles::contents(database),
                     entry.checksum == BackupArchive::unreadableChecksum()
                             ? TestFiles::contents(TemplateDatabase::resourcePath())
                             : entry.contents);
        }
    }

private:
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_files.filePath(name);
        return TestFiles::write(path, bytes) ? path : QString();
    }

    // Imports the archive as a person would: chosen, previewed, confirmed.
    static void import(MainWindow &window, const QString &archive, MessageAnswers *answers)
    {
        FileDialogAnswers files;
        files.enqueue(archive);
        child<QPushButton>(window, "selectFile")->click();
        answers->enqueue(QMessageBox::Yes);
        child<QPushButton>(window, "importFile")->click();
    }

    static QSet<QByteArray> copiedContents()
    {
        QSet<QByteArray> contents;
        for (const QString &name : fileNames(QStringLiteral("backup")))
            contents.insert(TestFiles::contents(QStringLiteral("backup/") + name));
        return contents;
    }

    QTemporaryDir m_data;
    QTemporaryDir m_files;
};

VESTRANO_TEST_MAIN(tst_BackupImport)
#include "tst_backupimport.moc"
