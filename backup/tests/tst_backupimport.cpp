/*
 * Drives the backup program's main window through whole imports and checks what the user was told
 * and what became of the installation on disk. Before each test a small installation is laid out
 * in one temporary folder, while archives go into another. A test builds an archive, perhaps
 * damages it, pins the date or occupies the directory, clicks the window's buttons with dialogs
 * answered in advance, then compares the messages, the settings, "databases" and "backup". Refused
 * imports are checked by comparing a snapshot from before the click with one from after it.
 * Relative paths resolve in the current directory, which must therefore be the installation's.
 */
#include "BackupArchive.h"
#include "BackupFixture.h"
#include "PolishText.h"
#include "MainWindow.h"

#include "WriteFailure.h"

#include "BackupCopy.h"
#include "FileDialogAnswers.h"
#include "FileSizeLimit.h"
#include "FixedToday.h"
#include "InstanceLock.h"
#include "MessageAnswers.h"
#include "OtherProgram.h"
#include "Settings.h"
#include "SmallFileSystem.h"
#include "StoppedDatabase.h"
#include "TemplateDatabase.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <cerrno>
#include <cstring>

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

namespace {

using Entry = BackupArchive::Entry;

// Finds a widget of the window by its object name, at whatever depth it sits. The tests reach the
// buttons, the path field and the lists only this way, so renaming one of those objects in the
// window breaks them at run time, not when compiling. The window keeps ownership of what is
// returned.
template <typename T>
T *child(QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}

// The expected texts are kept as UTF-8 bytes, so each use has to pass through QString::fromUtf8; a
// Latin-1 conversion would spoil the Polish letters and no comparison would match.
const char *const Question =
        "Wraz z importem danych stara lista użytkowników oraz bazy danych zostaną zastąpione "
        "tymi pochodzącymi z archiwum. Zaimportowane bazy danych zostaną umieszczone w katalogu "
        "<i>databases</i>. Prywatne ustawienia użytkowników zostaną przywrócone do stanu "
        "domyślnego. Czy chcesz kontynuować?";
// The start of the message of a successful import. It is the whole message only when nothing was
// moved to backup and there is nothing to warn of; otherwise tests compare with startsWith or add
// the list from done().
const char *const Done =
        "Dokonano importu danych. <br><b>Zamknij i uruchom ponownie program Vestrano!</b>";
const char *const NoAccess = "Brak dostępu do archiwum.";
// Expected when the file is too short to hold even the eight-byte length field at its start: 7
// bytes give this text, 8 bytes or more that do not agree with the field give BadSize.
const char *const BadHeader = "Problem z odczytem archiwum. Błędny nagłówek.";
const char *const BadSize =
        "Problem z odczytem archiwum. Niepoprawny rozmiar pliku. Być może plik został uszkodzony.";
// Expected when the sizes add up but the lists in the archive do not have the same number of
// elements.
const char *const Damaged = "Problem z odczytem archiwum. Archiwum jest uszkodzone.";
const char *const BadSeal = "Problem z odczytem archiwum. Lista użytkowników archiwum nie zgadza się "
                            "z jego sumą kontrolną. Być może plik został uszkodzony.";
// Appended to the final message of a successful import, never a refusal: an archive of the first
// version is still imported, and the user is told which changes its checksums would not show.
const char *const FirstVersion =
        "Archiwum pochodzi z wcześniejszej wersji programu: jego sumy kontrolne obejmują tylko bazy "
        "danych, więc zmiana nazwy użytkownika lub zamiana nazw albo baz danych między "
        "użytkownikami nie zostałaby wykryta.";
// Follows the specific cause in refusals that come after the archive itself was read, either in
// the same message or as a message of its own.
const char *const Aborted = "Import danych przerwano; dotychczasowe dane nie zostały zmienione.";
const char *const Running = "Program Vestrano jest uruchomiony. Zamknij go przed importem danych.";

// The name is put in as it is, markup included. That fits the warnings, which nothingIsLost checks
// to be plain text, so a user called "Zakład <b>Północ</b>" is shown with the tags visible.
QString mismatch(const QString &name)
{
    return QStringLiteral("Wystąpiły problemy z importem bazy danych %1. "
                          "Sumy kontrolne nie zgadzają się.").arg(name);
}

// The databases of the archives, each holding its text in one row.
QByteArray northDatabase()
{
    // Built once and kept, so the bytes that go into the archive and those later compared with the
    // imported file are the same ones, whatever a second build would give.
    static const QByteArray bytes = BackupFixture::database(QStringLiteral("baza północna"));
    return bytes;
}

QByteArray branchDatabase()
{
    // Its text differs from the northern one's, so a test that compares contents notices if the
    // two databases change places.
    static const QByteArray bytes = BackupFixture::database(QStringLiteral("baza oddziału"));
    return bytes;
}

// Two users chosen to be awkward: keys that leave gaps and differ from the installation's user_1
// and user_3, a name with HTML markup, and a path that climbs out of the data directory. An import
// has to number them anew by position, giving user_1 and user_2, and ignore the paths. Tests refer
// to them by index, so the order matters.
QList<Entry> archivedUsers()
{
    return { BackupFixture::entry(QStringLiteral("user_2"), QStringLiteral("Zakład <b>Północ</b>"),
                                  QStringLiteral("databases/user_2.db"), northDatabase()),
             BackupFixture::entry(QStringLiteral("user_5"), QStringLiteral("Oddział"),
                                  QStringLiteral("../../etc/user_5.db"), branchDatabase()) };
}

// The final message of an import that moved the former files of every test's
// installation to backup under the numbers from the first one on.
QString done(int first)
{
    // The stray file takes the first number and the two users' databases the next two, so done(1)
    // names copies 1, 2 and 3. The text fits only an installation as init() leaves it, with the
    // date pinned to 5 March 2024.
    return QString::fromUtf8(Done)
            + QStringLiteral("<br><br>Poprzednie bazy danych przeniesiono do katalogu backup:<br>"
                             "backup/removed_20240305_%1.db (plik databases/notes.txt nienależący "
                             "do żadnego użytkownika)<br>"
                             "backup/removed_20240305_%2.db – baza danych użytkownika Administrator<br>"
                             "backup/removed_20240305_%3.db – baza danych użytkownika Magazyn")
                      .arg(first).arg(first + 1).arg(first + 2);
}

// What an imported database must have: nothing for the group or the others, since it holds a
// user's private data.
constexpr QFileDevice::Permissions OwnerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A file's permissions for its owner, its group and the others.
QFileDevice::Permissions permissions(const QString &path)
{
    // QFile::permissions also reports the rights of the current user in separate flags. Without
    // the mask these would be set too and a comparison with OwnerReadWrite would fail on a correct
    // file.
    const QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner
            | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
            | QFileDevice::ExeOther;
    return QFile::permissions(path) & all;
}

// Hidden files are listed too, so a forgotten temporary file with a leading dot would show up in a
// comparison. Folders are not listed, and a folder that does not exist gives an empty list.
// Sorting by name makes the result comparable with a fixed list.
QStringList fileNames(const QString &folder, const QString &pattern = QStringLiteral("*"))
{
    return QDir(folder).entryList({ pattern }, QDir::Files | QDir::Hidden, QDir::Name);
}

// The rows of nothingIsLost. The values up to ByteAppended change the archive's bytes before it is
// written; those from SwappedAfterPreview on leave the bytes good and change the surroundings once
// the window exists. A new value needs a case in the matching switch of the test, because both
// switches pass over unknown values in silence.
enum class Failure {
    TruncatedInLists,
    TruncatedInRecord,
    RecordByteFlipped,
    ChecksumDigitChanged,
    FirstVersionChecksumDigitChanged,
    NameChanged,
    KeyChanged,
    PathChanged,
    SizeChanged,
    NamesSwapped,
    ListShorterThanKeys,
    ByteAppended,
    SwappedAfterPreview,
    TypedPathToNoFile,
    UnreadableFile,
    ReadOnlyBackup,
    MainProgramRunning,
};

// What a database that is a symbolic link points to.
enum class Linked {
    // A database whose log holds committed rows its file lacks.
    Log,
    // A database a change cut short left with a hot journal.
    HotJournal,
    // Nothing: the link points nowhere.
    Nowhere,
};

// Where the import runs out of room.
enum class Disk { Small, Limited };

} // namespace

// Qt Test runs each private slot as a test, once for each row of the slot with the same name and
// the suffix _data. init() runs before each of those rows, so tests may wreck the installation
// freely and do not depend on their order.
class tst_BackupImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A temporary folder that could not be made is invalid. Failing here stops the whole run,
        // so no test goes on to write relative paths into some other directory.
        QVERIFY(m_data.isValid());
        QVERIFY(m_files.isValid());
    }

    void init()
    {
        // Lays the installation out afresh before each row. The users' databases are plain text,
        // not SQLite files; that is enough for tests that only follow bytes from place to place,
        // and those that need real databases write them over these.
        QVERIFY(BackupFixture::reset(m_data.path()));
        // Removing the folder's contents also removes the folder itself, so it has to be made
        // again before a test can write an archive into it.
        QVERIFY(QDir(m_files.path()).removeRecursively());
        QVERIFY(QDir().mkpath(m_files.path()));
        // The installation of every test: two users, a stray file and
        // settings inside and outside the user list.
        QVERIFY(BackupFixture::addUser(QStringLiteral("user_1"), QStringLiteral("Administrator"),
                                       QStringLiteral("databases/user_1.db"), "stara pierwsza"));
        QVERIFY(BackupFixture::addUser(QStringLiteral("user_3"), QStringLiteral("Magazyn"),
                                       QStringLiteral("databases/user_3.db"), "stara trzecia"));
        // A file that belongs to no user. Its name sorts before user_1.db, and it is the first to
        // go to backup, which is why the expected numbers and the message about a read-only backup
        // begin with it.
        QVERIFY(TestFiles::write(QStringLiteral("databases/notes.txt"), "notatki"));
        // Private settings of the users must vanish with the old list, while window/maximized lies
        // outside that list and must survive.
        BackupFixture::setValue(QStringLiteral("users/user_1/precision"), 4);
        BackupFixture::setValue(QStringLiteral("users/user_3/precision"), 2);
        BackupFixture::setValue(QStringLiteral("window/maximized"), true);
    }

    void replacesUsersAndDatabases()
    {
        // The names of the copies carry the date, here 20240305, so it has to be pinned before the
        // import runs; otherwise the expected names would hold on one day only.
        FixedToday today(QDate(2024, 3, 5));
        const QString archive = write(QStringLiteral("kopia.backup"),
                                      BackupArchive::toBytes(archivedUsers()));
        MainWindow window;
        MessageAnswers answers;
        import(window, archive, &answers);

        // Comparing the whole list also proves that no further message was shown between the
        // question and the result.
        QCOMPARE(answers.texts(), (QStringList{ QString::fromUtf8(Question), done(1) }));
        QCOMPARE(answers.asked().at(0).icon, QMessageBox::Question);
        QCOMPARE(answers.asked().at(1).title, QStringLiteral("Import danych"));
        QCOMPARE(answers.asked().at(1).icon, QMessageBox::Information);

        // The archive's users under new keys and paths, nothing else of theirs.
        QCOMPARE(BackupFixture::value(QStringLiteral("users/user_1/name")).toString(),
                 QStringLiteral("Zakład <b>Północ</b>"));
        // The archive gave this user the key user_2 and databases/user_2.db. Standing first in the
        // archive, it becomes user_1, and its path is made from the new key.
        QCOMPARE(BackupFixture::value(QStringLiteral("users/user_1/database")).toString(),
                 QStringLiteral("databases/user_1.db"));
        QCOMPARE(BackupFixture::value(QStringLiteral("users/user_2/name")).toString(),
                 QStringLiteral("Oddział"));
        QCOMPARE(BackupFixture::value(QStringLiteral("users/user_2/database")).toString(),
                 QStringLiteral("databases/user_2.db"));
        // The imported first user takes over the key of the former Administrator. A precision left
        // behind would silently become the setting of a different person.
        QVERIFY(!BackupFixture::value(QStringLiteral("users/user_1/precision")).isValid());
        // Only two users came in, so user_3 has no successor and must be gone altogether rather
        // than stay in the list beside the new ones.
        QVERIFY(!BackupFixture::value(QStringLiteral("users/user_3/name")).isValid());
        QCOMPARE(BackupFixture::value(QStringLiteral("window/maximized")).toBool(), true);

        // The stray notes.txt is gone from here too: the folder ends with exactly the imported
        // databases.
        QCOMPARE(fileNames(QStringLiteral("databases")),
                 (QStringList{ QStringLiteral("user_1.db"), QStringLiteral("user_2.db") }));
        QCOMPARE(TestFiles::contents(QStringLiteral("databases/user_1.db")), northDatabase());
        QCOMPARE(TestFiles::contents(QStringLiteral("databases/user_2.db")), branchDatabase());
        // The archive's paths are never used.
        QVERIFY(!QFile::exists(QStringLiteral("../../etc/user_5.db")));
        // As the main program's own database files: the owner's alone.
        for (const QString &name : fileNames(QStringLiteral("databases")))
            QCOMPARE(permissions(QStringLiteral("databases/") + name), OwnerReadWrite);

        // The three former files, whatever their names, each with a note of
        // whose it was.
        QCOMPARE(fileNames(QStringLiteral("backup"), QStringLiteral("*.db")),
                 (QStringList{ QStringLiteral("removed_20240305_1.db"),
                               QStringLiteral("removed_20240305_2.db"),
                               QStringLiteral("removed_20240305_3.db") }));
        // Compared as a set, so this checks that no content was lost, apart from the question of
        // which number each file got; the loop below checks the numbers.
        QCOMPARE(copiedContents(), (QSet<QByteArray>{ "notatki", "stara pierwsza", "stara trzecia" }));
        // Listed in the order of the copies' numbers. The first owner is empty because notes.txt
        // belonged to nobody.
        const QStringList owners{ QString(), QStringLiteral("user_1"), QStringLiteral("user_3") };
        for (int n = 1; n <= 3; ++n) {
            const QString copy = QStringLiteral("backup/removed_20240305_%1.db").arg(n);
            QCOMPARE(BackupCopy::owner(copy).key, owners.at(n - 1));
            // The note beside a copy also records where the file used to be, which the new name
            // removed_20240305_1.db no longer shows.
            QVERIFY(TestFiles::contents(BackupCopy::notePath(copy)).contains("databases/"));
        }
        QCOMPARE(BackupCopy::owner(QStringLiteral("backup/removed_20240305_3.db")).name,
                 QStringLiteral("Magazyn"));
        // Nothing left of the staging.
        QCOMPARE(QDir().entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{ QStringLiteral("backup"), QStringLiteral("databases") }));

        QTreeWidget *users = child<QTreeWidget>(window, "exportList");
        // The window's own list must show the new users without a restart. Column 0 holds the name
        // with its markup as plain characters, column 2 the checksum of the database now in place.
        QCOMPARE(users->topLevelItemCount(), 2);
        QCOMPARE(users->topLevelItem(0)->text(0), QStringLiteral("Zakład <b>Północ</b>"));
        QCOMPARE(users->topLevelItem(1)->text(2), BackupArchive::checksum(branchDatabase()));

        // The same day goes on counting.
        answers.clear();
        import(window, archive, &answers);
        // The second import replaces what the first one brought in, so only the beginning of the
        // message is the same; the list of copies differs.
        QVERIFY(answers.texts().last().startsWith(QString::fromUtf8(Done)));
        // Three copies from the first import and two from the second. The stray file is already
        // gone, so the databases of user_1 and user_2 take numbers 4 and 5 and no earlier copy is
        // overwritten.
        QCOMPARE(fileNames(QStringLiteral("backup"), QStringLiteral("*.db")).size(), 5);
        QCOMPARE(TestFiles::contents(QStringLiteral("backup/removed_20240305_4.db")), northDatabase());
        QCOMPARE(TestFiles::contents(QStringLiteral("backup/removed_20240305_5.db")), branchDatabase());
        QCOMPARE(BackupCopy::owner(QStringLiteral("backup/removed_20240305_4.db")).name,
                 QStringLiteral("Zakład <b>Północ</b>"));
    }

    void emptyArchiveIsRefused_data()
    {
        // Two ways to hold no users: eight zero bytes, a length field that says nothing follows,
        // and an archive written properly from an empty list. Both are well formed, so the refusal
        // has to come from the number of users, not from a format error.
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
        // The question is asked first, so the refusal comes after the user agreed, and the cause
        // and the assurance that nothing changed stand in one message.
        QCOMPARE(answers.texts(), (QStringList{ QString::fromUtf8(Question),
                                                QStringLiteral("Archiwum nie zawiera żadnego "
                                                               "użytkownika. ")
                                                        + QString::fromUtf8(Aborted) }));
        QCOMPARE(BackupFixture::snapshot(), before);
        // The window still lists the two users of the installation, not the empty list of the
        // archive.
        QCOMPARE(child<QTreeWidget>(window, "exportList")->topLevelItemCount(), 2);
    }

    void answeringNoChangesNothing()
    {
        const QString archive = write(QStringLiteral("kopia.backup"),
                                      BackupArchive::toBytes(archivedUsers()));
        const auto before = BackupFixture::snapshot();
        MainWindow window;
        // Answers No, unlike the helper import(), which queues a Yes. That is why this test fills
        // in the path and clicks by itself.
        MessageAnswers answers(QMessageBox::No);
        child<QLineEdit>(window, "fileName")->setText(archive);
        // The path was set without the file dialog, so the button is enabled by hand; click() on a
        // disabled button does nothing and the test would see no message at all.
        child<QPushButton>(window, "importFile")->setEnabled(true);
        child<QPushButton>(window, "importFile")->click();
        QCOMPARE(answers.texts(), QStringList{ QString::fromUtf8(Question) });
        QCOMPARE(BackupFixture::snapshot(), before);
    }

    void nothingIsLost_data()
    {
        // The column messages is the complete sequence of texts, so a row without the question in
        // it also states that the refusal came before asking. The column archiveRejected says
        // whether the window then forgets the file: true where the file cannot be read as an
        // archive, false where the cause may pass or lies elsewhere.
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("archiveRejected");

        const QString question = QString::fromUtf8(Question);
        const QString named = QStringLiteral("Zakład <b>Północ</b>");
        QTest::newRow("truncated inside the lists")
                << Failure::TruncatedInLists << QStringList{ question, QString::fromUtf8(BadSize) } << true;
        QTest::newRow("truncated inside a record")
                << Failure::TruncatedInRecord << QStringList{ question, QString::fromUtf8(BadSize) } << true;
        // The seal covers the lists, not the records' contents, so this damage is found only by
        // comparing the database with its checksum. The message can therefore name the user
        // concerned.
        QTest::newRow("record byte flipped")
                << Failure::RecordByteFlipped
                << QStringList{ question, mismatch(named), QString::fromUtf8(Aborted) } << false;
        // The seal of the lists tells any change in them before anything is
        // read; an archive of the first version has only the checksums of
        // the databases.
        const QStringList sealBroken{ question, QString::fromUtf8(BadSeal) };
        QTest::newRow("checksum digit changed") << Failure::ChecksumDigitChanged << sealBroken << true;
        // The same digit is changed as in the row above, but without a seal. It surfaces later, as
        // a mismatch of the second user's database, though the database itself is intact.
        QTest::newRow("checksum digit changed, first version")
                << Failure::FirstVersionChecksumDigitChanged
                << QStringList{ question, mismatch(QStringLiteral("Oddział")), QString::fromUtf8(Aborted) }
                << false;
        QTest::newRow("user name changed") << Failure::NameChanged << sealBroken << true;
        QTest::newRow("key changed") << Failure::KeyChanged << sealBroken << true;
        QTest::newRow("path changed") << Failure::PathChanged << sealBroken << true;
        QTest::newRow("size field changed") << Failure::SizeChanged << sealBroken << true;
        QTest::newRow("names swapped") << Failure::NamesSwapped << sealBroken << true;
        // The removed name breaks the seal as well; the row expects the unequal lists to be
        // reported first.
        QTest::newRow("list shorter than the keys")
                << Failure::ListShorterThanKeys << QStringList{ question, QString::fromUtf8(Damaged) } << true;
        QTest::newRow("byte appended")
                << Failure::ByteAppended << QStringList{ question, QString::fromUtf8(BadSize) } << true;
        QTest::newRow("swapped after the preview for 7 bytes")
                << Failure::SwappedAfterPreview << QStringList{ question, QString::fromUtf8(BadHeader) }
                << true;
        // No question: a path that leads to no file is refused before the user is asked to agree
        // to anything.
        QTest::newRow("typed path to no file")
                << Failure::TypedPathToNoFile << QStringList{ QString::fromUtf8(NoAccess) } << false;
        QTest::newRow("unreadable file")
                << Failure::UnreadableFile << QStringList{ question, QString::fromUtf8(NoAccess) } << false;
        // notes.txt is named because it is the first file to be moved to backup. The archive is
        // not to blame, so its path stays in the window for another try.
        QTest::newRow("read-only backup")
                << Failure::ReadOnlyBackup
                << QStringList{ question,
                                QStringLiteral("Nie udało się wykonać kopii bazy danych notes.txt w "
                                               "katalogu backup. ") + QString::fromUtf8(Aborted) }
                << false;
        QTest::newRow("main program running")
                << Failure::MainProgramRunning << QStringList{ QString::fromUtf8(Running) } << false;
    }

    // Runs in three steps that must keep their order: the first switch alters the bytes before
    // they are written, the second alters the surroundings once the window exists, and only then
    // is the snapshot taken and the import clicked. After each failure the installation must equal
    // the snapshot, and the path field and the button must tell whether the archive was given up.
    void nothingIsLost()
    {
        QFETCH(Failure, failure);
        QFETCH(QStringList, messages);
        QFETCH(bool, archiveRejected);

        // Only the row that checks the behaviour without a seal asks for the first version; the
        // others start from a sealed archive.
        const QByteArray good = BackupArchive::toBytes(
                archivedUsers(), failure == Failure::FirstVersionChecksumDigitChanged
                                         ? BackupArchive::Version::First
                                         : BackupArchive::Version::Sealed);
        // The untouched bytes are kept beside the altered ones: positions are searched in good, so
        // an earlier change cannot move or hide what is looked for.
        QByteArray bytes = good;
        // One bit of the text's first code unit flipped, as a bad sector or
        // a hand with a hex editor would.
        const auto flip = [&bytes, &good](const QString &text) {
            // In the archive's UTF-16 the high byte comes first, so +1 is the low byte of the
            // first letter. For "Oddział" the O, 0x4F, becomes N, 0x4E; for the key the u, 0x75,
            // becomes t, 0x74. The text stays valid and keeps its length, so only the seal can
            // tell.
            bytes[good.indexOf(BackupFixture::utf16(text)) + 1] ^= 0x01;
        };
        switch (failure) {
        case Failure::TruncatedInLists:
            // With two six-letter keys the second key's text takes bytes 32 to 43: 8 for the
            // length field, 4 for the count, 16 for the first key and 4 for the second one's
            // length. Cutting at 40 leaves that text four bytes short.
            bytes.truncate(40);
            break;
        case Failure::TruncatedInRecord:
            // Three bytes come off the end of the file, where a sealed archive has its seal, so
            // the size no longer agrees with the length field.
            bytes.chop(3);
            break;
        case Failure::RecordByteFlipped:
            // Inside the first record's bytes.
            bytes[good.indexOf("baza p")] = 'B';
            break;
        case Failure::ChecksumDigitChanged:
        case Failure::FirstVersionChecksumDigitChanged: {
            // The checksum is stored as UTF-16 text in the lists, so it is searched for in that
            // form. Entry 1 is "Oddział", which is why the row for the first version expects that
            // name in its message.
            const qsizetype at = good.indexOf(BackupFixture::utf16(archivedUsers().at(1).checksum));
            // The first digit becomes 0, or 1 if it was 0 already, so it differs from the original
            // whatever the checksum is, and the text remains a well-formed checksum.
            bytes[at + 1] = bytes[at + 1] == '0' ? '1' : '0';
            break;
        }
        case Failure::NameChanged:
            flip(QStringLiteral("Oddział"));
            break;
        case Failure::KeyChanged:
            // The same letters stand in the path of this user as well, but the key list comes
            // first in the archive, so the first match is the key.
            flip(QStringLiteral("user_5"));
            break;
        case Failure::PathChanged:
            flip(QStringLiteral("../../etc/user_5.db"));
            break;
        // The size field takes eight bytes with the highest first, so offset 7 from the start of
        // the first record is its lowest byte. Flipping 0x10 changes the size by 16; the row
        // expects the seal to catch this rather than the size check.
        case Failure::SizeChanged:
            // The low byte of the first record's size field.
            bytes[BackupArchive::headerSize(archivedUsers()) + 7] ^= 0x10;
            break;
        case Failure::NamesSwapped: {
            // Both names remain valid and each database still agrees with its own checksum. Only
            // the seal can show that the names now stand beside the wrong databases.
            QList<Entry> swapped = archivedUsers();
            std::swap(swapped[0].name, swapped[1].name);
            // toBytes would seal the swapped lists correctly, which would give a good archive. The
            // seal at the end is therefore replaced with the one made for the lists before the
            // swap.
            const QByteArray other = BackupArchive::toBytes(swapped);
            // The seal of the archive as written, over lists that are not.
            bytes = other.chopped(BackupArchive::SealSize) + good.right(BackupArchive::SealSize);
            break;
        }
        case Failure::ListShorterThanKeys: {
            // One name less, the count and the length field made to agree:
            // the name count follows the key list of two six-letter keys.
            const qsizetype nameCount = 8 + 4 + 2 * (4 + 12);
            // The count has four bytes, highest first. It begins at 8 + 4 + 2 * 16 = 44, so its
            // lowest byte is at 47; the three before it are already zero for a count of two.
            bytes[nameCount + 3] = 1;
            const QByteArray second = BackupFixture::utf16(archivedUsers().at(1).name);
            // A name is stored as a four-byte length and its UTF-16 text. For "Oddział" that is 4
            // + 14 = 18 bytes, all of which have to go, or the next list would be read from the
            // wrong place.
            bytes.remove(bytes.indexOf(second) - 4, 4 + second.size());
            // The length field counts the bytes after itself, hence the size less 8. Without this
            // correction the size check would answer first and the unequal lists would never be
            // reached.
            bytes.replace(0, 8, BackupFixture::bigEndian64(bytes.size() - 8));
            break;
        }
        case Failure::ByteAppended:
            // A file longer than its length field says is refused just like a shorter one.
            bytes.append('x');
            break;
        default:
            break;
        }
        const QString archive = write(QStringLiteral("kopia.backup"), bytes);

        // The window is made after the archive is on disk and before the second switch, because
        // one case has to choose the good file in the window first and spoil it afterwards.
        MainWindow window;
        FileDialogAnswers files;
        MessageAnswers answers(QMessageBox::Yes);
        // Declared out here so that the other process goes on holding the directory until the
        // checks at the end are done.
        std::unique_ptr<OtherProgram> mainProgram;
        QString path = archive;
        switch (failure) {
        case Failure::SwappedAfterPreview:
            files.enqueue(archive);
            child<QPushButton>(window, "selectFile")->click();
            // The preview must have read both users from the good file; otherwise the row would
            // not show that the import reads the file again.
            QCOMPARE(child<QTreeWidget>(window, "importList")->topLevelItemCount(), 2);
            // Seven bytes, one less than the length field, written over the file the user has
            // already seen previewed.
            QVERIFY(TestFiles::write(archive, "1234567"));
            break;
        case Failure::TypedPathToNoFile:
            path = m_files.filePath(QStringLiteral("brak.backup"));
            break;
        case Failure::UnreadableFile:
            // The superuser reads a file whatever its permissions, so the failure cannot be
            // brought about and the row is skipped.
            if (BackupFixture::permissionsIgnored())
                QSKIP("Permissions do not bind the superuser.");
            // The owner keeps only the right to write. The file is there, so the question is still
            // asked, and opening it for reading then fails.
            QVERIFY(QFile::setPermissions(archive, QFileDevice::WriteOwner));
            break;
        case Failure::ReadOnlyBackup:
            QVERIFY(BackupFixture::makeReadOnly(QStringLiteral("backup")));
            break;
        case Failure::MainProgramRunning:
            // In a process of its own, with a temporary folder of its own.
            mainProgram = std::make_unique<OtherProgram>(QDir::currentPath(), QStringLiteral("main"));
            // Makes sure the other process really has the directory. Without that the import would
            // simply succeed and the failure would be looked for in the wrong place.
            QVERIFY(mainProgram->holds());
            break;
        default:
            break;
        }

        // Taken after the surroundings were prepared, so a read-only folder made by the test does
        // not count as a change made by the import.
        const auto before = BackupFixture::snapshot();
        // For the swapped file the dialog has already given the window its path; the other rows
        // type it in.
        if (failure != Failure::SwappedAfterPreview)
            child<QLineEdit>(window, "fileName")->setText(path);
        child<QPushButton>(window, "importFile")->setEnabled(true);
        child<QPushButton>(window, "importFile")->click();

        QCOMPARE(answers.texts(), messages);
        // Warnings can carry names from an archive, so markup in them must be shown and not
        // interpreted. The question uses markup of its own and is not a warning.
        for (const Message::Request &request : answers.asked()) {
            if (request.icon == QMessageBox::Warning)
                QCOMPARE(request.textFormat, Qt::PlainText);
        }
        QCOMPARE(BackupFixture::snapshot(), before);
        // A rejected archive is cleared from the field and its button switched off. Otherwise both
        // stay as they were, so the user can remove the cause and click again.
        QCOMPARE(child<QLineEdit>(window, "fileName")->text().isEmpty(), archiveRejected);
        QCOMPARE(child<QPushButton>(window, "importFile")->isEnabled(), !archiveRejected);
        // The two users of the installation are still listed after each failure.
        QCOMPARE(child<QTreeWidget>(window, "exportList")->topLevelItemCount(), 2);
    }

    void everyTruncationChangesNothing()
    {
        // A tiny archive keeps the loop short: one user, with a name and a path of one letter and
        // three bytes of contents, is enough to have each part of the format in it.
        const QByteArray good = BackupArchive::toBytes(
                { BackupFixture::entry(QStringLiteral("user_1"), QStringLiteral("A"),
                                       QStringLiteral("d"), "abc") });
        const QString archive = m_files.filePath(QStringLiteral("ucięta.backup"));
        const auto before = BackupFixture::snapshot();
        MainWindow window;
        // Tries each length from 0 to one byte short of the whole, so cuts inside the lists, the
        // record and the seal, and exactly between them, are all covered.
        for (int size = 0; size < good.size(); ++size) {
            QVERIFY(TestFiles::write(archive, good.left(size)));
            // A new object for each length, so its texts begin empty and the message at index 1
            // belongs to this cut.
            MessageAnswers answers(QMessageBox::Yes);
            // As after a choice of the file, before it was cut.
            child<QLineEdit>(window, "fileName")->setText(archive);
            child<QPushButton>(window, "importFile")->setEnabled(true);
            child<QPushButton>(window, "importFile")->click();
            QCOMPARE(answers.texts().size(), 2);
            // Up to 7 bytes the length field itself is incomplete. At 8 it can be read but
            // announces bytes that are missing, unlike the eight zero bytes of the empty archive,
            // which announce none.
            QCOMPARE(answers.texts().at(1),
                     QString::fromUtf8(size <= 7 ? BadHeader : BadSize));
            QCOMPARE(BackupFixture::snapshot(), before);
        }
    }

    void unreadEntryKeepsTheDatabase_data()
    {
        // The column kept is true only where both the key and the name match a user of this
        // installation.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("kept");
        QTest::newRow("the same user") << QStringLiteral("user_1") << QStringLiteral("Administrator")
                                       << true;
        // The same key under another name is another installation's user.
        QTest::newRow("the same key, another name")
                << QStringLiteral("user_1") << QStringLiteral("Nieczytelna") << false;
        // There is no user_7 here, so there is nothing to keep and the template has to serve.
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
        // The unreadable user stands second and so becomes user_2, though its key in the archive
        // may be user_1. A kept database therefore also has to move to a new name, and
        // databases/user_1.db goes to the first archived user.
        const QString archive = write(QStringLiteral("niepełna.backup"),
                                      BackupArchive::toBytes({ archivedUsers().at(1), unreadable }));
        FixedToday today(QDate(2024, 3, 5));
        MainWindow window;
        MessageAnswers answers;
        import(window, archive, &answers);
        const QString note = kept ? QStringLiteral("zachowano jego dotychczasową bazę danych.")
                                  : QStringLiteral("utworzono dla niego nową, pustą bazę danych.");
        // The former files are listed as in a complete import, and after them comes one sentence
        // for the user whose database was missing. It must say which of the two outcomes happened.
        QCOMPARE(answers.texts(),
                 (QStringList{ QString::fromUtf8(Question),
                               done(1)
                                       + QStringLiteral("<br><br>Archiwum nie zawierało bazy "
                                                        "danych użytkownika %1 (nie udało się jej "
                                                        "odczytać przy eksporcie); ").arg(name)
                                       + note }));
        const QString database = QStringLiteral("databases/user_2.db");
        // The expected bytes are the former Administrator's file unchanged, or else exactly the
        // program's template.
        QCOMPARE(TestFiles::contents(database),
                 kept ? QByteArray("stara pierwsza")
                      : TestFiles::contents(TemplateDatabase::resourcePath()));
        // If the template could not be read, both sides of the comparison above would be empty and
        // equal; this line rules that out.
        QVERIFY(TestFiles::contents(database).size() > 0);
        // The rights must be right on both ways, for a database taken from the installation as
        // well as for one made from the template.
        QCOMPARE(permissions(database), OwnerReadWrite);
        QCOMPARE(BackupFixture::value(QStringLiteral("users/user_2/name")).toString(), name);
        QCOMPARE(BackupFixture::value(QStringLiteral("users/user_2/database")).toString(), database);
        // The former file is in "backup" all the same.
        QVERIFY(copiedContents().contains("stara pierwsza"));
    }

    // A move of the replacement that fails undoes every move before it.
    void failureWhileReplacingRestoresEverything()
    {
        // Nothing here depends on the date in a message, but the copies that are made and taken
        // back are named after it.
        FixedToday today(QDate(2024, 3, 5));
        // A folder takes the name the first database must move to.
        QVERIFY(QDir().mkdir(QStringLiteral("databases/user_1.db.folder")));
        // The former database stays in the folder under another name, so there are still files for
        // the import to move away before it meets the obstacle and has to move them back.
        QVERIFY(QFile::rename(QStringLiteral("databases/user_1.db"), QStringLiteral("databases/first.db")));
        // A file cannot be moved onto a folder, so placing the first imported database fails after
        // the former files have been dealt with.
        QVERIFY(QFile::rename(QStringLiteral("databases/user_1.db.folder"), QStringLiteral("databases/user_1.db")));
        const QString archive = write(QStringLiteral("kopia.backup"),
                                      BackupArchive::toBytes(archivedUsers()));
        const auto before = BackupFixture::snapshot();
        MainWindow window;
        MessageAnswers answers;
        import(window, archive, &answers);
        // The message names the database that could not be placed, and the assurance after it is
        // checked against the snapshot below.
        QCOMPARE(answers.texts(),
                 (QStringList{ QString::fromUtf8(Question),
                               QStringLiteral("Nie udało się umieścić bazy danych user_1.db w "
                                              "katalogu databases. ")
                                       + QString::fromUtf8(Aborted) }));
        // Covers the former files back under their old names and the settings still naming the old
        // users.
        QCOMPARE(BackupFixture::snapshot(), before);
        QCOMPARE(child<QTreeWidget>(window, "exportList")->topLevelItemCount(), 2);
    }

    void roundTripIntoAFreshInstallation()
    {
        // Clears away the users that init() added, so the export contains only the three made
        // here.
        QVERIFY(BackupFixture::reset(m_data.path()));
        // A database outside the data directory: the export must follow the absolute path, and the
        // import must bring the data in under "databases" instead.
        const QString absolute = m_files.filePath(QStringLiteral("zewnętrzna.db"));
        // A user database of no rows.
        const QByteArray empty = BackupFixture::database(QString(), 0);
        QVERIFY(BackupFixture::addUser(QStringLiteral("user_1"), QStringLiteral("Pusta"),
                                       QStringLiteral("databases/user_1.db"), empty));
        const QByteArray unnamed = BackupFixture::database(QStringLiteral("bez nazwy"));
        // A user without a name is allowed and has to come back with an empty name, not be dropped
        // or be given another.
        QVERIFY(BackupFixture::addUser(QStringLiteral("user_2"), QString(),
                                       QStringLiteral("databases/user_2.db"), unnamed));
        // 1000 rows of 70 letters are at least 70000 bytes, so this database spans many pages
        // while the other two stay small.
        const QByteArray external = BackupFixture::database(QString(70, QLatin1Char('z')), 1000);
        QVERIFY(BackupFixture::addUser(QStringLiteral("user_3"), QStringLiteral("Zewnętrzna"),
                                       absolute, external));
        const QString archive = m_files.filePath(QStringLiteral("pełna.backup"));
        {
            // The exporting window is gone before the installation is reset, so the import starts
            // with a window that knows nothing of the former users.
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
        // The bare text shows two things at once: an empty installation had nothing to move to
        // backup, and an archive made by the present export gives no warning about the first
        // version.
        QCOMPARE(answers.texts().last(), QString::fromUtf8(Done));
        const QStringList names{ QStringLiteral("Pusta"), QString(), QStringLiteral("Zewnętrzna") };
        const QList<QByteArray> contents{ empty, unnamed, external };
        // The order of the archive decides the new numbers, so the names and contents are listed
        // in the order in which the users were added.
        for (int i = 0; i < 3; ++i) {
            const QString key = QStringLiteral("users/user_%1/").arg(i + 1);
            QCOMPARE(BackupFixture::value(key + QStringLiteral("name")).toString(), names.at(i));
            QCOMPARE(BackupFixture::value(key + QStringLiteral("database")).toString(),
                     QStringLiteral("databases/user_%1.db").arg(i + 1));
            QCOMPARE(TestFiles::contents(QStringLiteral("databases/user_%1.db").arg(i + 1)),
                     contents.at(i));
        }
        // The import wrote its own copy and left the original file outside alone.
        QCOMPARE(TestFiles::contents(absolute), external);
    }

    // From the check for a running main program to the end, the import
    // holds the data directory: a main program started meanwhile is told
    // that the backup program imports.
    void directoryIsHeldWhileImporting()
    {
        const QString archive = write(QStringLiteral("kopia.backup"),
                                      BackupArchive::toBytes(archivedUsers()));
        MainWindow window;
        FileDialogAnswers files;
        files.enqueue(archive);
        child<QPushButton>(window, "selectFile")->click();
        QStringList refused;
        // The responder runs inside each message, while the import waits for the answer, and there
        // tries to take the directory as the main program would. It captures refused by reference,
        // so it must not be called after this test has ended.
        Message::setResponder([&refused](const Message::Request &request) {
            InstanceLock mainProgram(InstanceLock::Holder::MainProgram, QDir::currentPath());
            // Counted only if the directory is held and the holder is named as an import; a
            // refusal for some other reason would leave the list too short.
            if (mainProgram.isRunning() && mainProgram.holder() == InstanceLock::Holder::Import)
                refused.append(request.text);
            return QMessageBox::Yes;
        });
        // Returns only when the import is over, since the messages are answered within the click.
        child<QPushButton>(window, "importFile")->click();
        MessageAnswers::failUnanswered();
        // Two texts, the question and the final message, so the directory is held before the user
        // answers and still held when the result is shown.
        QCOMPARE(refused.size(), 2);
        QCOMPARE(refused.first(), QString::fromUtf8(Question));
        QVERIFY(refused.last().startsWith(QString::fromUtf8(Done)));
        // Taking the directory succeeds afterwards, which shows that the import has let it go.
        InstanceLock afterwards(InstanceLock::Holder::MainProgram, QDir::currentPath());
        QVERIFY(!afterwards.isRunning());
    }

    // Another backup program that imports into the same data directory.
    void secondImportIsRefused()
    {
        const QString archive = write(QStringLiteral("kopia.backup"),
                                      BackupArchive::toBytes(archivedUsers()));
        // Another process that holds the directory in the role of an importing backup program; the
        // word given here selects the role.
        OtherProgram importing(QDir::currentPath(), QStringLiteral("import"));
        QVERIFY(importing.holds());
        const auto before = BackupFixture::snapshot();
        MainWindow window;
        MessageAnswers answers;
        child<QLineEdit>(window, "fileName")->setText(archive);
        child<QPushButton>(window, "importFile")->setEnabled(true);
        child<QPushButton>(window, "importFile")->click();
        // A single message: the second import is refused before its question, and the text speaks
        // of a running import rather than of the main program.
        QCOMPARE(answers.texts(), QStringList{ QStringLiteral(
                "Program Kopie zapasowe importuje już dane w innym oknie. Poczekaj na "
                "zakończenie tamtego importu.") });
        QCOMPARE(BackupFixture::snapshot(), before);
    }

    // An export and an import of one installation exclude each other,
    // whichever began first, with a message; nothing is written.
    void exportAndImportExcludeEachOther_data()
    {
        // The column running is the role of the other process; the window under test then attempts
        // the opposite operation.
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("message");
        QTest::newRow("export while an import runs")
                << QStringLiteral("import")
                << QStringLiteral("Program Kopie zapasowe importuje dane do tej instalacji. "
                                  "Eksport danych będzie możliwy po zakończeniu importu.");
        QTest::newRow("import while an export runs")
                << QStringLiteral("export")
                << QStringLiteral("Program Kopie zapasowe eksportuje dane z tej instalacji. "
                                  "Poczekaj na zakończenie eksportu.");
    }

    void exportAndImportExcludeEachOther()
    {
        QFETCH(QString, running);
        QFETCH(QString, message);
        const QString archive = write(QStringLiteral("kopia.backup"),
                                      BackupArchive::toBytes(archivedUsers()));
        // Has to hold the directory before the snapshot and the click, which the next line
        // verifies; otherwise the window's operation would run to its end.
        OtherProgram other(QDir::currentPath(), running);
        QVERIFY(other.holds());
        const auto before = BackupFixture::snapshot();
        // The snapshot is for the installation. An export writes elsewhere, so the folder for
        // archives is listed separately to show that no export file appeared, not even an
        // unfinished one.
        const QStringList files = fileNames(m_files.path());
        MainWindow window;
        MessageAnswers answers;
        if (running == QLatin1String("import")) {
            FileDialogAnswers names;
            // An answer is ready in case the export asks for a file name, so an open dialog cannot
            // hold up the test.
            names.enqueue(m_files.filePath(QStringLiteral("eksport.backup")));
            child<QPushButton>(window, "exportFile")->click();
        } else {
            child<QLineEdit>(window, "fileName")->setText(archive);
            child<QPushButton>(window, "importFile")->setEnabled(true);
            child<QPushButton>(window, "importFile")->click();
        }
        QCOMPARE(answers.texts(), QStringList{ message });
        QCOMPARE(BackupFixture::snapshot(), before);
        QCOMPARE(fileNames(m_files.path()), files);
    }

    void fullDiskIsNamed_data()
    {
        QTest::addColumn<Disk>("disk");
        QTest::addColumn<QString>("message");
        const QString aborted = QString::fromUtf8(Aborted);
        // 80,0 KiB is 81920 bytes, more than the two contents of 40000 bytes each; it equals each
        // of them taken up to ten blocks of 4096. The free room depends on the file system, so the
        // pattern accepts any number there.
        QTest::newRow("small file system")
                << Disk::Small
                << QStringLiteral("^Nie można zapisać baz danych z archiwum w katalogu %1\\. Na dysku "
                                  "brakuje miejsca: potrzeba 80,0 KiB, a wolnego miejsca jest [0-9,]+ KiB\\. ")
                           + aborted + QLatin1Char('$');
        // There is room on the disk here, so no sizes are given and the file is named instead. It
        // lies in a staging folder whose name ends in six varying characters, and either of the
        // two databases may be the one that failed.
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
        // The contents are not SQLite databases. That does not matter here, because both rows
        // expect the failure to write to be reported before any check of what was written.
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
            // 64 KiB for the whole file system, less than the 80 KiB the two databases need.
            small = std::make_unique<SmallFileSystem>(mounted, 64 * 1024);
            if (!small->isMounted())
                QSKIP("No file system can be mounted here (Linux and the superuser only).");
            // Moves the whole installation onto the small file system, so the import's own folder
            // and its staging share the shortage of room.
            QVERIFY(BackupFixture::reset(mounted));
            QVERIFY(BackupFixture::addUser(QStringLiteral("user_1"), QStringLiteral("Administrator"),
                                           QStringLiteral("databases/user_1.db"), "stara"));
        }
        const auto before = BackupFixture::snapshot();
        MainWindow window;
        MessageAnswers answers;
        {
            if (disk == Disk::Limited) {
                // Set only now, because the archive itself is over 80000 bytes and could not have
                // been written under a limit of 16 KiB. Each database of 40000 bytes is over the
                // limit too.
                limit = std::make_unique<FileSizeLimit>(16 * 1024);
                if (!limit->isSet())
                    QSKIP("No file size limit can be set here.");
            }
            import(window, archive, &answers);
            // Lifted as soon as the import is over, so the checks and the clearing up that follow
            // do not run under it.
            limit.reset();
        }
        QCOMPARE(answers.texts().size(), 2);
        // The path goes into the pattern escaped, since a dot or another special character in the
        // temporary folder's name would otherwise be read as part of the expression.
        const QRegularExpression expected(
                message.arg(QRegularExpression::escape(QDir::currentPath())));
        QVERIFY2(expected.match(answers.texts().at(1)).hasMatch(), qPrintable(answers.texts().at(1)));
        // Guards against the system's own wording of the error reaching the user untranslated.
        QVERIFY2(PolishText::isPolish(answers.texts().at(1)), qPrintable(answers.texts().at(1)));
        QCOMPARE(answers.asked().at(1).textFormat, Qt::PlainText);
        QCOMPARE(BackupFixture::snapshot(), before);
        // The small file system goes when the function returns. The current directory has to leave
        // it before that, and the next test expects it to be the usual data folder.
        QVERIFY(QDir::setCurrent(m_data.path()));
    }

    void earlierArchivesImport_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("firstVersion");
        // Stored archives rather than ones made by toBytes: a mistake made alike in writing and
        // reading would go unnoticed if both came from the present code.
        QTest::newRow("one user") << QStringLiteral("one-user.backup") << true;
        QTest::newRow("two users") << QStringLiteral("two-users.backup") << true;
        QTest::newRow("unreadable and unnamed") << QStringLiteral("unreadable-and-unnamed.backup")
                                                << true;
        // Sealed by a writer other than this program's.
        QTest::newRow("sealed two users") << QStringLiteral("sealed-two-users.backup") << false;
    }

    // Archives written by earlier versions of the program import as they
    // did; the user is told what their checksums cannot tell.
    void earlierArchivesImport()
    {
        QFETCH(QString, file);
        QFETCH(bool, firstVersion);
        // The folder comes from a macro that the build must define as a string literal; the
        // compiler joins it with the slash.
        const QString archive = QStringLiteral(BACKUP_EARLIER_ARCHIVES "/") + file;
        QList<Entry> entries;
        BackupArchive::Version version = BackupArchive::Version::First;
        // Read once directly, contents included, to have the expected users, and then imported
        // through the window. The version is read as well, to make sure the stored file is of the
        // kind its row claims.
        QCOMPARE(BackupArchive::readFile(archive, BackupArchive::Scope::Records, &entries, &version),
                 BackupArchive::Status::Read);
        QCOMPARE(version, firstVersion ? BackupArchive::Version::First
                                       : BackupArchive::Version::Sealed);
        MainWindow window;
        MessageAnswers answers;
        import(window, archive, &answers);
        QVERIFY(answers.texts().last().startsWith(QString::fromUtf8(Done)));
        // Checked in both directions: the warning has to be there for the first version and must
        // not appear for a sealed archive.
        QCOMPARE(answers.texts().last().contains(QString::fromUtf8(FirstVersion)), firstVersion);
        // One database for each archived user, also for an unreadable one, and nothing left of the
        // former files.
        QCOMPARE(fileNames(QStringLiteral("databases")).size(), entries.size());
        for (int i = 0; i < entries.size(); ++i) {
            const Entry &entry = entries.at(i);
            const QString key = QStringLiteral("users/user_%1/").arg(i + 1);
            const QString database = QStringLiteral("databases/user_%1.db").arg(i + 1);
            QCOMPARE(BackupFixture::value(key + QStringLiteral("name")).toString(), entry.name);
            QCOMPARE(BackupFixture::value(key + QStringLiteral("database")).toString(), database);
            // The checksum of an unreadable entry is a marker, not a sum: such an entry has no
            // contents to compare with, so the user must have received the template.
            QCOMPARE(TestFiles::contents(database),
                     entry.checksum == BackupArchive::unreadableChecksum()
                             ? TestFiles::contents(TemplateDatabase::resourcePath())
                             : entry.contents);
        }
    }

    // A record whose checksum matches but which is no user database of the
    // program is refused before anything changes.
    void aRecordThatIsNoDatabaseIsRefused_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("why");
        QTest::newRow("text") << QByteArray("to nie jest baza danych, tylko tekst")
                              << QStringLiteral("plik nie jest bazą danych albo jest uszkodzony");
        // 40 rows of 500 letters need at least 20000 bytes, so the first 8192 cannot hold them.
        // The header is still there and only a look beyond it shows that pages are missing.
        QTest::newRow("the first half of a database")
                << BackupFixture::database(QString(500, QLatin1Char('x')), 40).left(8192)
                << QStringLiteral("plik nie jest bazą danych albo jest uszkodzony");
        QTest::newRow("a database whose page is overwritten")
                << overwrittenPage() << QStringLiteral("plik nie jest bazą danych albo jest uszkodzony");
        // Sealed anew by a hand: SQLite reads both, but neither is a user
        // database of the program.
        QTest::newRow("no bytes") << QByteArray("") << QStringLiteral("plik jest pusty");
        // A whole and readable database, but without the program's tables, so a check by SQLite
        // alone would let it through.
        QTest::newRow("another program's database")
                << BackupFixture::database(QStringLiteral("obca"), 3, true)
                << QStringLiteral("plik nie zawiera tabel programu");
    }

    void aRecordThatIsNoDatabaseIsRefused()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, why);
        // The bad record comes second, after a good one, so the refusal must come before the first
        // database has been put in place.
        const QString archive = write(QStringLiteral("obca.backup"), BackupArchive::toBytes(
                { archivedUsers().at(0),
                  BackupFixture::entry(QStringLiteral("user_5"), QStringLiteral("Oddział"),
                                       QStringLiteral("databases/user_5.db"), contents) }));
        const auto before = BackupFixture::snapshot();
        MainWindow window;
        MessageAnswers answers;
        import(window, archive, &answers);
        // The question, the refusal with its cause, and the assurance that nothing changed, each
        // in a message of its own.
        QCOMPARE(answers.texts().size(), 3);
        const QString refusal = answers.texts().at(1);
        QVERIFY2(refusal.startsWith(QStringLiteral("Archiwum zawiera jako bazę danych użytkownika "
                                                   "Oddział plik, którego program nie może "
                                                   "otworzyć jako bazy danych: ")),
                 qPrintable(refusal));
        // The beginning of the message is the same in each row and names the user; only the cause
        // at the end differs.
        QVERIFY2(refusal.endsWith(why), qPrintable(refusal));
        QVERIFY2(PolishText::isPolish(refusal), qPrintable(refusal));
        QCOMPARE(answers.texts().at(2), QString::fromUtf8(Aborted));
        QCOMPARE(BackupFixture::snapshot(), before);
    }

    // A database of the installation that a stop left with a hot journal or
    // a log of committed rows is put in order before it moves: its copy in
    // backup holds every committed row, whether it is replaced or kept for
    // a user whose database the archive lacks.
    void formerDatabasesKeepEveryCommittedRow_data()
    {
        // Both kinds of leftover are combined with both fates of the database, because a replaced
        // database only goes to backup, while a kept one also has to arrive whole under its new
        // name.
        QTest::addColumn<StoppedDatabase::Leftover>("leftover");
        QTest::addColumn<bool>("keptForTheUser");
        QTest::newRow("hot journal, replaced") << StoppedDatabase::Leftover::HotJournal << false;
        QTest::newRow("log, replaced") << StoppedDatabase::Leftover::Log << false;
        QTest::newRow("hot journal, kept") << StoppedDatabase::Leftover::HotJournal << true;
        QTest::newRow("log, kept") << StoppedDatabase::Leftover::Log << true;
    }

    void formerDatabasesKeepEveryCommittedRow()
    {
        QFETCH(StoppedDatabase::Leftover, leftover);
        QFETCH(bool, keptForTheUser);
        constexpr int Rows = 500;
        const QString text = QStringLiteral("wiersz zatwierdzony");
        // The log holds as many committed rows again; the change the journal
        // undoes overwrites and removes rows.
        const bool logged = leftover == StoppedDatabase::Leftover::Log;
        // With a log, the insert copies the 500 rows and is committed, so 1000 must survive. With
        // a journal, the changes were cut short and have to be undone, so the original 500 must
        // come back with their text.
        const QStringList change = logged
                ? QStringList{ QStringLiteral("INSERT INTO t SELECT x FROM t") }
                : QStringList{ QStringLiteral("UPDATE t SET x = hex(randomblob(200))"),
                               QStringLiteral("DELETE FROM t WHERE rowid % 3 = 0") };
        const int committed = logged ? 2 * Rows : Rows;
        // Both users' databases are left in this state, so the test also shows that each is put in
        // order, not just the first.
        for (const QString &database : { QStringLiteral("databases/user_1.db"),
                                         QStringLiteral("databases/user_3.db") }) {
            QVERIFY(TestFiles::write(database, BackupFixture::database(text, Rows)));
            QVERIFY(StoppedDatabase::stop(database, leftover, change));
        }
        // Alone, the file does not hold what was committed.
        {
            // Checks the test's own setup. Copied without its journal or log, the file must be
            // damaged or have the wrong rows; if it were already right, the checks at the end
            // would pass even if the import ignored the files beside it.
            QTemporaryDir alone;
            const QString file = alone.filePath(QStringLiteral("alone.db"));
            QVERIFY(QFile::copy(QStringLiteral("databases/user_1.db"), file));
            QVERIFY(StoppedDatabase::integrity(file) != QLatin1String("ok")
                    || BackupFixture::rows(file) != QStringList(committed, text));
        }

        QList<Entry> archived = archivedUsers();
        if (keptForTheUser) {
            // The key and the name are those of this installation's user_1, so its database is
            // kept. Being second in the archive it becomes user_2, which is why
            // databases/user_2.db is examined below.
            archived[1] = BackupFixture::unreadableEntry(QStringLiteral("user_1"),
                                                         QStringLiteral("Administrator"),
                                                         QStringLiteral("databases/user_1.db"), 0);
        }
        FixedToday today(QDate(2024, 3, 5));
        const QString archive = write(QStringLiteral("kopia.backup"), BackupArchive::toBytes(archived));
        MainWindow window;
        MessageAnswers answers;
        import(window, archive, &answers);
        QVERIFY2(answers.texts().last().startsWith(QString::fromUtf8(Done)),
                 qPrintable(answers.texts().join(QLatin1Char('\n'))));

        // Nothing of the former databases is left beside the imported ones.
        QCOMPARE(fileNames(QStringLiteral("databases")),
                 (QStringList{ QStringLiteral("user_1.db"), QStringLiteral("user_2.db") }));
        // Every copy in backup opens whole with every committed row.
        const QStringList copies = fileNames(QStringLiteral("backup"), QStringLiteral("*.db"));
        // The two databases and notes.txt, which also gets a name ending in .db in backup.
        QCOMPARE(copies.size(), 3);
        int databases = 0;
        for (const QString &copy : copies) {
            const QString path = QStringLiteral("backup/") + copy;
            // The stray file is recognised by its contents, as its name no longer tells it apart,
            // and is left out because it is not a database.
            if (TestFiles::contents(path) == "notatki")
                continue;
            ++databases;
            QCOMPARE(StoppedDatabase::integrity(path), QStringLiteral("ok"));
            // All rows have the same text, so the comparison checks their number and that none has
            // a changed value, whatever order they are read in.
            QCOMPARE(BackupFixture::rows(path), QStringList(committed, text));
        }
        // Makes sure the loop really examined both databases and did not pass over one.
        QCOMPARE(databases, 2);
        if (keptForTheUser) {
            QCOMPARE(StoppedDatabase::integrity(QStringLiteral("databases/user_2.db")),
                     QStringLiteral("ok"));
            QCOMPARE(BackupFixture::rows(QStringLiteral("databases/user_2.db")),
                     QStringList(committed, text));
        }
    }

    // A user's database that is a symbolic link to a file elsewhere: its
    // data, with every committed row of a log or under a hot journal beside
    // that file, go to backup as a file of their own; the link goes and the
    // file it pointed to stays where it was, as the final message says. A
    // link that points nowhere goes alone. An import undone makes the link
    // again and leaves no copy.
    void aLinkedDatabaseLeavesItsData_data()
    {
        // The undone rows put an obstacle in the way of the second imported database, so the link
        // has already been replaced when everything has to be reversed.
        QTest::addColumn<Linked>("linked");
        QTest::addColumn<bool>("undone");
        QTest::newRow("log") << Linked::Log << false;
        QTest::newRow("hot journal") << Linked::HotJournal << false;
        QTest::newRow("pointing nowhere") << Linked::Nowhere << false;
        QTest::newRow("log, undone") << Linked::Log << true;
        QTest::newRow("pointing nowhere, undone") << Linked::Nowhere << true;
    }

    void aLinkedDatabaseLeavesItsData()
    {
        QFETCH(Linked, linked);
        QFETCH(bool, undone);
        constexpr int Rows = 300;
        const QString text = QStringLiteral("wiersz zatwierdzony");
        // Lies outside the installation and has a space in its path, which has to come through
        // unchanged in the link, the note and the message.
        const QString outside = m_files.filePath(QStringLiteral("gdzie indziej/baza.db"));
        // Only the folder is made. For a link that points nowhere the file itself is never
        // created.
        QVERIFY(QDir().mkpath(QFileInfo(outside).path()));
        const bool logged = linked == Linked::Log;
        if (linked != Linked::Nowhere) {
            QVERIFY(TestFiles::write(outside, BackupFixture::database(text, Rows)));
            // The log or journal lies beside the file outside, not beside the link in "databases",
            // so the import has to look for it where the link leads.
            QVERIFY(StoppedDatabase::stop(
                    outside, logged ? StoppedDatabase::Leftover::Log : StoppedDatabase::Leftover::HotJournal,
                    logged ? QStringList{ QStringLiteral("INSERT INTO t SELECT x FROM t") }
                           : QStringList{ QStringLiteral("UPDATE t SET x = hex(randomblob(200))"),
                                          QStringLiteral("DELETE FROM t WHERE rowid % 3 = 0") }));
        }
        const QStringList committed(logged ? 2 * Rows : Rows, text);
        const QString link = QStringLiteral("databases/user_1.db");
        // The plain file from init() gives way to a link of the same name. The settings still name
        // databases/user_1.db and know nothing of the link.
        QVERIFY(QFile::remove(link));
        QVERIFY(QFile::link(outside, link));
        // A folder where the second database must move in: the import is undone.
        if (undone)
            QVERIFY(QDir().mkdir(QStringLiteral("databases/user_2.db")));

        FixedToday today(QDate(2024, 3, 5));
        const QString archive = write(QStringLiteral("kopia.backup"),
                                      BackupArchive::toBytes(archivedUsers()));
        MainWindow window;
        MessageAnswers answers;
        import(window, archive, &answers);
        const QString said = answers.texts().join(QLatin1Char('\n'));

        if (undone) {
            QCOMPARE(answers.texts().last(),
                     QStringLiteral("Nie udało się umieścić bazy danych user_2.db w katalogu "
                                    "databases. ") + QString::fromUtf8(Aborted));
            QVERIFY(QFileInfo(link).isSymLink());
            // The link must lead to the same place again; a copy of the data put under the old
            // name would not do.
            QCOMPARE(QFileInfo(link).symLinkTarget(), outside);
            // Neither the copy of the linked data nor its note may stay after the import is
            // undone.
            QCOMPARE(fileNames(QStringLiteral("backup")), QStringList());
        } else {
            QVERIFY2(answers.texts().last().startsWith(QString::fromUtf8(Done)), qPrintable(said));
            // What stands there now must be a file of its own. Had the import written through the
            // link, the file outside would have been overwritten.
            QVERIFY(!QFileInfo(link).isSymLink());
            QCOMPARE(TestFiles::contents(link), northDatabase());
            // Number 1 went to notes.txt, so the linked database would be number 2.
            const QString copy = QStringLiteral("backup/removed_20240305_2.db");
            // The final message contains HTML, so a path must appear in it escaped. The note is
            // plain text and is compared with the unescaped path further down.
            const QString native = QDir::toNativeSeparators(outside).toHtmlEscaped();
            if (linked == Linked::Nowhere) {
                // The next copy is the next database's.
                QCOMPARE(fileNames(QStringLiteral("backup"), QStringLiteral("*.db")).size(), 2);
                // A link to nothing leaves no data to copy and uses up no number, so
                // removed_20240305_2.db belongs to the next user, user_3.
                QCOMPARE(BackupCopy::owner(copy).key, QStringLiteral("user_3"));
                QVERIFY2(said.contains(QStringLiteral("databases/user_1.db – dowiązanie do pliku %1, "
                                                      "którego nie ma (baza danych użytkownika "
                                                      "Administrator); dowiązanie usunięto")
                                               .arg(native)),
                         qPrintable(said));
            } else {
                // isFile() follows links, so a link moved to backup would pass as a file; the
                // second condition excludes that.
                QVERIFY(QFileInfo(copy).isFile() && !QFileInfo(copy).isSymLink());
                QCOMPARE(StoppedDatabase::integrity(copy), QStringLiteral("ok"));
                // Includes the rows that were only in the log, or those the journal brings back,
                // so the data were put in order before they were copied.
                QCOMPARE(BackupFixture::rows(copy), committed);
                QCOMPARE(BackupCopy::owner(copy).key, QStringLiteral("user_1"));
                QVERIFY(TestFiles::contents(BackupCopy::notePath(copy))
                                .contains(QDir::toNativeSeparators(outside).toUtf8()));
                // The path is named twice, and one call of arg() fills both places because they
                // have the same number.
                QVERIFY2(said.contains(QStringLiteral("backup/removed_20240305_2.db – baza danych "
                                                      "użytkownika Administrator; databases/user_1.db "
                                                      "było dowiązaniem do pliku %1: skopiowano jego "
                                                      "dane, dowiązanie usunięto, a plik %1 pozostał "
                                                      "na swoim miejscu")
                                               .arg(native)),
                         qPrintable(said));
            }
        }
        // The file the link pointed to is where it was, with its rows; where
        // it points nowhere, nothing was made there.
        if (linked != Linked::Nowhere)
            QCOMPARE(BackupFixture::rows(outside), committed);
        else
            QCOMPARE(QDir(QFileInfo(outside).path()).entryList(QDir::Files), QStringList());
    }

    // The room asked for and the room there is are told apart.
    void sizesAreToldApart_data()
    {
        // Sizes are shown with as few decimals as tell the two apart, from one up to three, and in
        // bytes when three are not enough.
        QTest::addColumn<qint64>("needed");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<QString>("shownNeeded");
        QTest::addColumn<QString>("shownFree");
        QTest::newRow("far apart") << qint64(3) * 1024 * 1024 << qint64(1024) * 1024
                                   << QStringLiteral("3,0 MiB") << QStringLiteral("1,0 MiB");
        // 228792525 bytes are 218.1936 MiB and 30000 less are 218.1649. Both would be 218,2 with
        // one decimal, so a second is needed: 218,19 and 218,16.
        QTest::newRow("apart in the second decimal")
                << qint64(228792525) << qint64(228792525 - 30000)
                << QStringLiteral("218,19 MiB") << QStringLiteral("218,16 MiB");
        // 525 bytes apart, 218.1936 and 218.1931: two decimals give 218,19 for both, three give
        // 218,194 and 218,193.
        QTest::newRow("apart in the third decimal")
                << qint64(228792525) << qint64(228792000)
                << QStringLiteral("218,194 MiB") << QStringLiteral("218,193 MiB");
        // Five bytes apart, both are 218,194 with three decimals, so the exact numbers of bytes
        // are shown instead.
        QTest::newRow("a few bytes apart") << qint64(228792525) << qint64(228792520)
                                           << QStringLiteral("228 792 525 bajtów")
                                           << QStringLiteral("228 792 520 bajtów");
        // Below a kibibyte in bytes, the noun in its Polish form.
        QTest::newRow("nothing free") << qint64(2) * 1024 * 1024 << qint64(0)
                                      << QStringLiteral("2,0 MiB") << QStringLiteral("0 bajtów");
        // The two sizes choose their units separately: 4096 is shown in KiB, while 1 is below 1024
        // and is shown in bytes, with the noun in the singular.
        QTest::newRow("one byte") << qint64(4096) << qint64(1) << QStringLiteral("4,0 KiB")
                                  << QStringLiteral("1 bajt");
        // 1023 is the largest size still shown in bytes. Numbers ending in 2, 3 or 4 take "bajty",
        // so 1023 and 24 share the form.
        QTest::newRow("two to four") << qint64(1023) << qint64(24) << QStringLiteral("1023 bajty")
                                     << QStringLiteral("24 bajty");
        // 12 ends in 2 but, like 13 and 14, takes "bajtów"; a rule that looked only at the last
        // digit would get it wrong.
        QTest::newRow("twelve to fourteen") << qint64(1000) << qint64(12)
                                            << QStringLiteral("1000 bajtów")
                                            << QStringLiteral("12 bajtów");
    }

    // The usual causes of a failed write are told in Polish by their number,
    // whatever words the system gave them (Qt's fixed English ones, the C
    // library's in the machine's language); any other cause by its number.
    void systemCausesInPolish_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("words");
        // Empty words mean that the test asks the C library for its own text for this number.
        QTest::newRow("full disk") << int(ENOSPC) << QString();
        QTest::newRow("file size limit") << int(EFBIG) << QString();
        QTest::newRow("no rights, in Qt's words") << int(EACCES) << QStringLiteral("Permission denied");
        QTest::newRow("read-only disk") << int(EROFS) << QString();
        QTest::newRow("device") << int(EIO) << QString();
        // An error of mathematical functions, which a write does not normally give, so it stands
        // for a cause without a Polish text and has to be told by its number.
        QTest::newRow("a cause without words of its own") << int(EDOM) << QString();
    }

    void systemCausesInPolish()
    {
        QFETCH(int, code);
        QFETCH(QString, words);
        // strerror gives its text in the machine's encoding and perhaps its language, hence the
        // local conversion. The result depends on the machine, but the test needs only that it
        // does not reappear.
        const QString system = words.isEmpty() ? QString::fromLocal8Bit(std::strerror(code)) : words;
        const QString told = WriteFailure::reason(SystemError(code, system), 1, -1);
        // The system's words must not show through even as a part of a longer sentence.
        QVERIFY2(!told.contains(system), qPrintable(told));
        QVERIFY2(told.startsWith(QStringLiteral("Błąd zapisu: ")) && PolishText::isPolish(told),
                 qPrintable(told));
    }

    void sizesAreToldApart()
    {
        QFETCH(qint64, needed);
        QFETCH(qint64, free);
        QFETCH(QString, shownNeeded);
        QFETCH(QString, shownFree);
        // Kept as a changeable copy, because replace() below alters the strings in place.
        QPair<QString, QString> shown = WriteFailure::sizes(needed, free);
        // The numbers are set with no-break spaces so that a line cannot break inside them; they
        // are made ordinary here because the rows are written with ordinary spaces.
        QCOMPARE(shown.first.replace(QChar(0xa0), QLatin1Char(' ')), shownNeeded);
        QCOMPARE(shown.second.replace(QChar(0xa0), QLatin1Char(' ')), shownFree);
    }

private:
    // Writes into the folder for archives, outside the installation, and returns the full path. A
    // failed write gives an empty string: QVERIFY cannot be used here, as it returns without a
    // value, so the failure shows up later in the calling test.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_files.filePath(name);
        return TestFiles::write(path, bytes) ? path : QString();
    }

    // Imports the archive as a person would: chosen, previewed, confirmed.
    static void import(MainWindow &window, const QString &archive, MessageAnswers *answers)
    {
        // Lives only for this call, so the answer to the file dialog serves this one import and a
        // test may call the helper again.
        FileDialogAnswers files;
        files.enqueue(archive);
        // Choosing the file fills in the path, shows the preview and enables the import button. If
        // the button stayed disabled, the last click would do nothing and the caller would find no
        // messages.
        child<QPushButton>(window, "selectFile")->click();
        // Must be queued before the click, because the question is asked and answered inside it.
        // The final message is left to whatever the caller's object does by default.
        answers->enqueue(QMessageBox::Yes);
        child<QPushButton>(window, "importFile")->click();
    }

    // A database whose table's root page is garbage: SQLite opens it, its
    // check does not pass.
    static QByteArray overwrittenPage()
    {
        // 40 rows of 500 letters, so the table has content that the damage makes unreachable.
        QByteArray bytes = BackupFixture::database(QString(500, QLatin1Char('y')), 40);
        // The damage goes from byte 4096 to 8191, the second page. The first page, with the file
        // header and the schema, stays whole, and so the file still opens as a database.
        const int pageSize = 4096;
        // Fills the page by a formula instead of at random, so each run sees the same damage: 13
        // for the first byte, 151 for the second, and values from 0 to 250 throughout.
        for (int i = 0; i < pageSize; ++i)
            bytes[pageSize + i] = char((i * 7919 + 13) % 251);
        return bytes;
    }

    // The contents of all copies in backup without their names, for tests that ask only whether
    // something was kept. The notes are left out by the pattern, and equal contents count once.
    static QSet<QByteArray> copiedContents()
    {
        QSet<QByteArray> contents;
        for (const QString &name : fileNames(QStringLiteral("backup"), QStringLiteral("*.db")))
            contents.insert(TestFiles::contents(QStringLiteral("backup/") + name));
        return contents;
    }

    // The installation and everything else are kept in separate folders, so archives written by a
    // test do not appear in "databases" or "backup". Both folders are removed with their contents
    // when the test object goes.
    QTemporaryDir m_data;
    QTemporaryDir m_files;
};

// Supplies the program's entry point for the test class. The .moc file after it is needed because
// the class with Q_OBJECT is declared in a source file, not in a header.
VESTRANO_TEST_MAIN(tst_BackupImport)
#include "tst_backupimport.moc"
