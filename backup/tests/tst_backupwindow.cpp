/*
 * Drives the backup program's main window through its widgets and checks what the user is told and
 * what is left on disk. A test puts users and database files in place first and constructs
 * MainWindow afterwards, because the window reads users, copies missing databases and computes
 * checksums as it is built. Paths queued in FileDialogAnswers answer the file dialogs, and
 * MessageAnswers collects the message boxes, so both have to exist before the click that opens
 * them. A click runs the whole export or preview before it returns, which lets the checks follow
 * directly. The archive is then read back or compared byte for byte, and the folders are listed to
 * find leftovers.
 */
#include "BackupArchive.h"
#include "BackupFixture.h"
#include "HelpPage.h"
#include "MainWindow.h"

#include "FileDialogAnswers.h"
#include "FixedToday.h"
#include "MessageAnswers.h"
#include "ProgramDirectory.h"
#include "SmallFileSystem.h"
#include "SystemLocale.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "Unprivileged.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include <memory>
#include <optional>

namespace {

// The search covers all descendants and matches both the type and the object name, so renaming a
// widget in the window's form breaks these tests at run time and not at compile time.
template <typename T>
T *child(QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}

// Takes the top-level items in display order, with the columns user name, database path and
// checksum. Comparing two results therefore also compares the order of the users.
QList<QStringList> rows(QTreeWidget *list)
{
    QList<QStringList> result;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        result.append({ item->text(0), item->text(1), item->text(2) });
    }
    return result;
}

// The expected value comes from BackupArchive's own function, so a comparison shows which bytes
// were hashed, not that the algorithm is right.
QString sha1(const QByteArray &bytes)
{
    return BackupArchive::checksum(bytes);
}

// How a user's database is kept from the export.
enum class Spoiled { Unreadable, FailsWhileRead, NotADatabase, PageOverwritten, NoBytes, Foreign };

// Held as UTF-8 bytes, so it has to go through QString::fromUtf8 before it is compared with a
// message text.
const char *const ExportDone =
        "Przygotowano kopię zapasową, w której znajdują się wszystkie dostępne bazy danych.";

} // namespace

// Qt Test calls initTestCase() once and init() before every test function and every data row. The
// three temporary directories live as long as the object, so their paths stay the same through the
// whole run while their contents change.
class tst_BackupWindow : public QObject
{
    Q_OBJECT

private slots:
    // A QTemporaryDir that could not be created is invalid, and every path below is built from
    // these three, so a failure here stops the run before any test. The program directory is
    // redirected once, since its path never changes.
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(m_program.isValid());
        QVERIFY(m_files.isValid());
        ProgramDirectory::setPath(m_program.path());
    }

    // Removing and recreating m_files at the same path clears what a failed or skipped test left
    // behind, as those return before their own clean-up. m_program is not emptied here, so a test
    // that puts files there removes them itself.
    void init()
    {
        QVERIFY(BackupFixture::reset(m_data.path()));
        QVERIFY(QDir(m_files.path()).removeRecursively());
        QVERIFY(QDir().mkpath(m_files.path()));
    }

    // Without users the export list is empty and the export is still allowed, while the import
    // stays disabled because no archive has been chosen.
    void startState()
    {
        MainWindow window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Vestrano - Kopie zapasowe"));
        QCOMPARE(child<QTabWidget>(window, "tabWidget")->currentIndex(), 0);
        QVERIFY(!child<QPushButton>(window, "importFile")->isEnabled());
        // No users: nothing is missing, so the export is allowed.
        QVERIFY(child<QPushButton>(window, "exportFile")->isEnabled());
        QTreeWidget *list = child<QTreeWidget>(window, "exportList");
        QCOMPARE(list->topLevelItemCount(), 0);
        QCOMPARE(list->headerItem()->text(0), QStringLiteral("Nazwa użytkownika"));
        QCOMPARE(list->headerItem()->text(2), QStringLiteral("Suma kontrolna"));
        QCOMPARE(child<QLineEdit>(window, "fileName")->placeholderText(),
                 QStringLiteral("podaj ścieżkę do archiwum"));
        // A screen reader hears every control the keyboard reaches by a name.
        for (const QWidget *control : window.findChildren<QWidget *>()) {
            // TabFocus is one bit of the policy: a StrongFocus control contains it and is checked,
            // a ClickFocus one is passed over. A control with a focus proxy hands the focus on to
            // another widget, so its own name is not the one heard.
            if (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy())
                continue;
            // The Qt function takes a non-const object, hence the cast. It may return null, which
            // is why the pointer is tested before the name is read; a name of spaces alone counts
            // as missing.
            QAccessibleInterface *told = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(control));
            QVERIFY2(told && !told->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(control->objectName()));
        }
    }

    void aboutShowsTheYear()
    {
        // The year in the text comes from today's date, so the date is fixed before the action is
        // triggered and the expected 2031 does not depend on when the test runs.
        FixedToday today(QDate(2031, 6, 1));
        MessageAnswers answers;
        MainWindow window;
        child<QAction>(window, "actionAbout")->trigger();
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().at(0).title, QStringLiteral("Kopie zapasowe"));
        QVERIFY(answers.texts().at(0).contains(QStringLiteral("2031 Brovik")));
        QVERIFY(answers.texts().at(0).contains(QStringLiteral("<b>Vestrano</b>")));
    }

    void helpDialog()
    {
        InfoPage info(helpPage());
        QCOMPARE(info.windowTitle(), QStringLiteral("Pomoc programu Vestrano – Kopie zapasowe"));
        QCOMPARE(info.windowModality(), Qt::WindowModal);
        QVERIFY(!(info.windowFlags() & Qt::WindowContextHelpButtonHint));
        auto *buttons = info.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QCOMPARE(buttons->buttons().size(), 1);
        QVERIFY(info.findChild<QTextBrowser *>(QStringLiteral("textBrowser"))
                        ->toPlainText().contains(QStringLiteral("Ogólne zasady bezpieczeństwa")));
        // exec() blocks in an event loop of its own, so the click has to be scheduled before it.
        // The zero timer fires as soon as that loop runs, and Ok then ends the dialog with
        // Accepted.
        QTimer::singleShot(0, buttons->button(QDialogButtonBox::Ok), &QPushButton::click);
        QCOMPARE(info.exec(), int(QDialog::Accepted));
    }

    void exportListShowsEveryUser()
    {
        // The bytes are plain text, not a database, and still get a checksum: loading the list
        // only hashes the file. Whether it is a usable database is found out during the export.
        QVERIFY(BackupFixture::addUser(QStringLiteral("user_1"), QStringLiteral("Administrator"),
                                       QStringLiteral("databases/user_1.db"), "pierwsza"));
        // Only the user's record is added, with no file at its path. The row then shows \"?\" for
        // the checksum, and the missing name stays an empty cell.
        BackupFixture::addUser(QStringLiteral("user_2"), QString(),
                               QStringLiteral("databases/user_2.db"));
        MainWindow window;
        QCOMPARE(rows(child<QTreeWidget>(window, "exportList")),
                 (QList<QStringList>{
                         { QStringLiteral("Administrator"), QStringLiteral("databases/user_1.db"),
                           sha1("pierwsza") },
                         { QString(), QStringLiteral("databases/user_2.db"), QStringLiteral("?") } }));
        // A database missing from both places keeps the export from starting.
        QVERIFY(!child<QPushButton>(window, "exportFile")->isEnabled());
    }

    void databaseBesideTheProgramIsCopiedIn()
    {
        QVERIFY(QDir(m_program.path()).mkpath(QStringLiteral("databases")));
        QVERIFY(TestFiles::write(m_program.filePath(QStringLiteral("databases/user_1.db")),
                                 "z instalacji"));
        BackupFixture::addUser(QStringLiteral("user_1"), QStringLiteral("Administrator"),
                               QStringLiteral("databases/user_1.db"));
        // Constructing the window is enough to bring the file in: nothing is clicked, and the
        // checksum and the enabled button below already reflect the copy.
        MainWindow window;
        QCOMPARE(TestFiles::contents(QStringLiteral("databases/user_1.db")),
                 QByteArray("z instalacji"));
        QCOMPARE(rows(child<QTreeWidget>(window, "exportList")).at(0).at(2), sha1("z instalacji"));
        QVERIFY(child<QPushButton>(window, "exportFile")->isEnabled());
        // init() leaves m_program alone, so a copy staying here would be found by later tests
        // whose database is meant to be missing. The directory itself is made again because its
        // path remains the program directory.
        QVERIFY(QDir(m_program.path()).removeRecursively());
        QVERIFY(QDir().mkpath(m_program.path()));
    }

    void exportWritesEveryDatabase()
    {
        // Fixes the file name the save dialog proposes: 5 March 2024 gives \"Vestrano
        // 2024-03-05\", with month and day padded to two digits.
        FixedToday today(QDate(2024, 3, 5));
        // A database of one row, and one of none outside the data directory.
        const QByteArray first = BackupFixture::database(QStringLiteral("pierwsza"));
        QVERIFY(BackupFixture::addUser(QStringLiteral("user_1"), QStringLiteral("Administrator"),
                                       QStringLiteral("databases/user_1.db"), first));
        // An absolute path is to be read where it points and to reach the archive unchanged,
        // unlike the relative path of the first user.
        const QString absolute = m_files.filePath(QStringLiteral("poza.db"));
        const QByteArray empty = BackupFixture::database(QString(), 0);
        // The name contains markup characters, which have to arrive in the archive and in both
        // lists exactly as typed.
        QVERIFY(BackupFixture::addUser(QStringLiteral("user_2"), QStringLiteral("Zakład <b>"),
                                       absolute, empty));
        MainWindow window;

        const QString target = m_files.filePath(QStringLiteral("kopia.backup"));
        FileDialogAnswers files;
        files.enqueue(target);
        MessageAnswers answers;
        child<QPushButton>(window, "exportFile")->click();

        QCOMPARE(files.asked().size(), 1);
        const FileDialog::Request request = files.asked().at(0);
        QCOMPARE(request.mode, FileDialog::Request::Save);
        QCOMPARE(request.caption, QStringLiteral("Eksport danych"));
        QCOMPARE(request.proposed, QStringLiteral("Vestrano 2024-03-05"));
        QCOMPARE(request.filter, QStringLiteral("Kopia zapasowa (*.backup)"));
        QCOMPARE(answers.texts(), QStringList{ QString::fromUtf8(ExportDone) });
        QCOMPARE(answers.asked().at(0).icon, QMessageBox::Information);

        QList<BackupArchive::Entry> entries;
        QCOMPARE(BackupArchive::readFile(target, BackupArchive::Scope::Records, &entries),
                 BackupArchive::Status::Read);
        // The whole file is compared, so the order of the users, their names and paths, and the
        // exact bytes of each database all count. A snapshot that rewrote a database with the same
        // rows but different bytes would fail here.
        QCOMPARE(TestFiles::contents(target),
                 BackupArchive::toBytes(
                         { BackupFixture::entry(QStringLiteral("user_1"),
                                                QStringLiteral("Administrator"),
                                                QStringLiteral("databases/user_1.db"), first),
                           BackupFixture::entry(QStringLiteral("user_2"),
                                                QStringLiteral("Zakład <b>"), absolute,
                                                empty) }));

        // The preview of that file lists what the export list showed.
        files.enqueue(target);
        child<QPushButton>(window, "selectFile")->click();
        QCOMPARE(child<QLineEdit>(window, "fileName")->text(), target);
        QVERIFY(child<QPushButton>(window, "importFile")->isEnabled());
        QCOMPARE(files.asked().at(1).mode, FileDialog::Request::Open);
        QCOMPARE(files.asked().at(1).caption, QStringLiteral("Import danych"));
        QCOMPARE(rows(child<QTreeWidget>(window, "importList")),
                 rows(child<QTreeWidget>(window, "exportList")));
        // Still one message, the one from the export: opening a good archive for preview tells the
        // user nothing more.
        QCOMPARE(answers.asked().size(), 1);
    }

    void noUsersGiveTheEmptyArchive()
    {
        MainWindow window;
        const QString target = m_files.filePath(QStringLiteral("pusta.backup"));
        FileDialogAnswers files;
        files.enqueue(target);
        MessageAnswers answers;
        child<QPushButton>(window, "exportFile")->click();
        QCOMPARE(TestFiles::contents(target), BackupArchive::toBytes({}));
        // The fixed size pins the format on its own. The comparison above builds its expectation
        // with toBytes(), so it would still pass if that function changed its output.
        QCOMPARE(TestFiles::contents(target).size(), 64);
    }

    // No path is queued, and the file dialog then answers as if the user had cancelled it. The
    // dialog was asked once, yet no message follows and no file appears.
    void cancelledExportWritesNothing()
    {
        MainWindow window;
        FileDialogAnswers files;
        MessageAnswers answers;
        child<QPushButton>(window, "exportFile")->click();
        QCOMPARE(files.asked().size(), 1);
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(QDir(m_files.path()).entryList(QDir::Files), QStringList());
    }

    void failedExportKeepsTheEarlierArchive()
    {
        QVERIFY(BackupFixture::addUser(QStringLiteral("user_1"), QStringLiteral("Administrator"),
                                       QStringLiteral("databases/user_1.db"),
                                       BackupFixture::database(QStringLiteral("nowa treść"))));
        // A name as long as a folder takes: the temporary file beside it
        // cannot take its name, whoever runs the test.
        const QString target = m_files.filePath(QString(243, QLatin1Char('k'))
                                                + QStringLiteral(".backup"));
        // The name has 243 + 7 = 250 characters. With the usual limit of 255 bytes for a file name
        // the archive itself can be created, but a temporary name that adds more than five bytes
        // cannot.
        QVERIFY(TestFiles::write(target, "wcześniejsze archiwum"));
        MainWindow window;
        MessageAnswers answers;
        exportTo(window, target);
        // Only the start is compared, because the system words the rest. On failure the last 80
        // characters are printed, since the long file name would otherwise bury the reason.
        QCOMPARE(answers.texts().size(), 1);
        // The system's own reason ("File name too long").
        QVERIFY2(answers.texts().at(0).startsWith(
                         QStringLiteral("Nie udało się zapisać kopii zapasowej w pliku %1. "
                                        "Błąd zapisu: ").arg(target)),
                 qPrintable(answers.texts().at(0).right(80)));
        // Plain text keeps Qt from reading markup in a path or user name that the message quotes.
        QCOMPARE(answers.asked().at(0).textFormat, Qt::PlainText);
        QCOMPARE(TestFiles::contents(target), QByteArray("wcześniejsze archiwum"));
        // The one file is the earlier archive, so the failed export left no temporary file beside
        // it.
        QCOMPARE(QDir(m_files.path()).entryList(QDir::Files).size(), 1);
        QVERIFY(QFile::remove(target));
    }

    // The snapshots go to the temporary folder: when it is full, the export
    // fails naming it and the lack of room, and a good archive it was to
    // replace stays byte for byte. No archive without the databases is
    // written, nor reported as an export.
    void fullTemporaryFolderKeepsTheEarlierArchive()
    {
        QVERIFY(BackupFixture::addUser(QStringLiteral("user_1"), QStringLiteral("Administrator"),
                                       QStringLiteral("databases/user_1.db"),
                                       BackupFixture::database(QString(100, QLatin1Char('a')),
                                                               2000)));
        QVERIFY(BackupFixture::addUser(QStringLiteral("user_2"), QStringLiteral("Zakład"),
                                       QStringLiteral("databases/user_2.db"),
                                       BackupFixture::database(QString(100, QLatin1Char('b')),
                                                               2000)));
        const QString target = m_files.filePath(QStringLiteral("dobra.backup"));
        {
            // The first export runs with enough room and makes the archive to be protected. The
            // block ends this window and its message record, so the counts below start from zero.
            MainWindow window;
            MessageAnswers answers;
            exportTo(window, target);
            QCOMPARE(answers.texts(), QStringList{ QString::fromUtf8(ExportDone) });
        }
        const QByteArray good = TestFiles::contents(target);
        // Two databases in more than 409,600 bytes average over 204,800 each, about three times
        // the 65,536 bytes of the small file system below. The snapshot of the first user
        // therefore already fails, and the message names Administrator.
        QVERIFY(good.size() > 400 * 1024);

        const QString temporary = m_files.filePath(QStringLiteral("tmp"));
        SmallFileSystem small(temporary, 64 * 1024);
        // The skip comes before TMPDIR is changed, because QSKIP returns from the function at
        // once.
        if (!small.isMounted())
            QSKIP("No file system can be mounted here (Linux and the superuser only).");
        const QByteArray formerTemporary = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary));
        MainWindow window;
        MessageAnswers answers;
        exportTo(window, target);
        // Restored before the first check, since a failing QCOMPARE returns and would leave later
        // tests pointing at this folder. If the variable was unset it is now empty, and
        // QDir::tempPath() falls back to its default for that.
        qputenv("TMPDIR", formerTemporary);

        QCOMPARE(answers.texts().size(), 1);
        // The amounts depend on the file system, so they are matched as patterns. The paths are
        // escaped because a dot in them would match any character, and the anchors rule out any
        // further text.
        const QRegularExpression expected(
                QStringLiteral("^Nie udało się zapisać kopii zapasowej w pliku %1\\. Nie udało "
                               "się zapisać kopii bazy danych użytkownika Administrator w "
                               "katalogu tymczasowym %2\\. Na dysku brakuje miejsca: potrzeba "
                               "[0-9,]+ KiB, a wolnego miejsca jest [0-9,]+ KiB\\.$")
                        .arg(QRegularExpression::escape(target),
                             QRegularExpression::escape(temporary)));
        QVERIFY2(expected.match(answers.texts().at(0)).hasMatch(), qPrintable(answers.texts().at(0)));
        QCOMPARE(answers.asked().at(0).icon, QMessageBox::Warning);
        QCOMPARE(TestFiles::contents(target), good);
        // QDir::Files leaves out the tmp folder, which is a directory inside m_files. The line
        // after it shows that the unfinished snapshot was removed as well.
        QCOMPARE(QDir(m_files.path()).entryList(QDir::Files), QStringList{ QStringLiteral("dobra.backup") });
        QCOMPARE(QDir(temporary).entryList(QDir::Files), QStringList());
    }

    // When no database can be read there is no export: an earlier archive
    // of the name stays, and the user hears why.
    void noDatabaseReadWritesNoArchive()
    {
        QVERIFY(BackupFixture::addUser(QStringLiteral("user_1"), QStringLiteral("Administrator"),
                                       QStringLiteral("databases/user_1.db"), "to nie baza"));
        const QString target = m_files.filePath(QStringLiteral("dobra.backup"));
        QVERIFY(TestFiles::write(target, "wcześniejsze archiwum"));
        MainWindow window;
        MessageAnswers answers;
        exportTo(window, target);
        // When every user's database fails, the names are gathered in one message, and no archive
        // of \"?\" records is written. With at least one readable database the export goes ahead,
        // as unreadableDatabaseIsNamed() checks.
        QCOMPARE(answers.texts(),
                 QStringList{ QStringLiteral("Nie udało się zapisać kopii zapasowej w pliku %1. "
                                             "Nie udało się odczytać bazy danych żadnego "
                                             "użytkownika (Administrator).").arg(target) });
        QCOMPARE(TestFiles::contents(target), QByteArray("wcześniejsze archiwum"));
        QCOMPARE(QDir(m_files.path()).entryList(QDir::Files), QStringList{ QStringLiteral("dobra.backup") });
    }

    void exportFailureSaysWhy_data()
    {
        // The place selects the set-up branch in the test. The reason is a piece of a regular
        // expression inserted unescaped, so its full stops are written with a backslash.
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("reason");
        // The C library's locale of the user: the cause the system gives is
        // told in Polish in any.
        QTest::addColumn<QByteArray>("locale");
        const QByteArray polish("pl_PL.UTF-8");
        // The file system reports a file of 3 GiB; it holds nothing.
        QTest::newRow("databases over 2 GiB")
                << "too large"
                << QStringLiteral("Bazy danych zajmują razem 3,0 GiB, a kopia zapasowa może mieć "
                                  "najwyżej 2 GiB\\.")
                << polish;
        QTest::newRow("disk full")
                << "full"
                << QStringLiteral("Na dysku brakuje miejsca: potrzeba [0-9,]+ KiB, a wolnego miejsca "
                                  "jest [0-9,]+ KiB\\.")
                << polish;
        for (const QByteArray &locale : { polish, QByteArray("C.UTF-8") }) {
            QTest::addRow("a folder without write permission, %s", locale.constData())
                    << "read-only folder" << QStringLiteral("Błąd zapisu: brak uprawnień do zapisu\\.") << locale;
        }
    }

    // A failed export says why, and leaves no file behind.
    void exportFailureSaysWhy()
    {
        QFETCH(QString, place);
        QFETCH(QString, reason);
        QFETCH(QByteArray, locale);
        // Set before the window is built and held until the test returns, so the export runs under
        // it. A locale that is not installed fails the row and does not skip it.
        const SystemLocale systemLocale(locale);
        QVERIFY2(systemLocale.isSet(), locale.constData());
        const QString path = QStringLiteral("databases/user_1.db");
        BackupFixture::addUser(QStringLiteral("user_1"), QStringLiteral("Administrator"), path);
        QVERIFY(TestFiles::write(path, BackupFixture::database(QString(100, QLatin1Char('x')),
                                                               1000)));
        // The list computes every checksum when it loads: before the file grows.
        MainWindow window;
        QString folder = m_files.path();
        // Declared outside the branches so that the small file system lasts through the export and
        // the listing of the folder at the end.
        std::unique_ptr<SmallFileSystem> small;
        if (place == QLatin1String("too large")) {
            QFile database(path);
            QVERIFY(database.open(QIODevice::ReadWrite));
            // 3 × 1024³ is 3,221,225,472, more than a 32-bit int holds, so the LL suffix makes the
            // multiplication 64-bit. The archive's limit of 2 GiB is 2,147,483,648 bytes.
            QVERIFY(database.resize(3LL * 1024 * 1024 * 1024));
        } else if (place == QLatin1String("full")) {
            folder = m_files.filePath(QStringLiteral("dysk"));
            // 1000 rows of 100 characters make at least 100,000 bytes of database, which cannot
            // fit in 65,536.
            small = std::make_unique<SmallFileSystem>(folder, 64 * 1024);
            if (!small->isMounted())
                QSKIP("No file system can be mounted here (Linux and the superuser only).");
        } else {
            folder = m_files.filePath(QStringLiteral("zablokowany"));
            QVERIFY(TestFiles::lockFolder(folder));
        }
        const QString target = folder + QStringLiteral("/kopia.backup");
        FileDialogAnswers files;
        files.enqueue(target);
        MessageAnswers answers;
        {
            // Lives only around the click, so that unlocking the folder and the checks run with
            // the test's former rights again. The other rows leave it empty and export as the user
            // running the test.
            std::optional<Unprivileged> user;
            if (place == QLatin1String("read-only folder")) {
                user.emplace(QStringList{ QDir::currentPath(), folder });
                // Where permissions do not hold the process back, the export would succeed and
                // prove nothing. The folder is unlocked first because QSKIP returns and would pass
                // over the unlocking below.
                if (!user->permissionsBind()) {
                    TestFiles::unlockFolder(folder);
                    QSKIP("File permissions do not bind the superuser here.");
                }
            }
            child<QPushButton>(window, "exportFile")->click();
        }
        // Done before the checks, since a failing one would return and leave the folder locked.
        TestFiles::unlockFolder(folder);
        QCOMPARE(answers.texts().size(), 1);
        const QRegularExpression expected(
                QStringLiteral("^Nie udało się zapisać kopii zapasowej w pliku %1\\. %2$")
                        .arg(QRegularExpression::escape(target), reason));
        QVERIFY2(expected.match(answers.texts().at(0)).hasMatch(), qPrintable(answers.texts().at(0)));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
        QVERIFY(QFile::remove(path));
    }

    void unreadableDatabaseIsNamed_data()
    {
        QTest::addColumn<Spoiled>("spoiled");
        QTest::newRow("made unreadable after loading") << Spoiled::Unreadable;
        // Opens, but fails at its first read: the export starts over with
        // that database left out.
        QTest::newRow("failing at its first read") << Spoiled::FailsWhileRead;
        QTest::newRow("not a database") << Spoiled::NotADatabase;
        // SQLite reads both, but neither is a user database of the program:
        // the import would refuse them, and the main program opens neither.
        QTest::newRow("no bytes") << Spoiled::NoBytes;
        QTest::newRow("another program's database") << Spoiled::Foreign;
        // SQLite reads it, but its quick check finds a page of garbage.
        QTest::newRow("one page overwritten") << Spoiled::PageOverwritten;
    }

    void unreadableDatabaseIsNamed()
    {
        QFETCH(Spoiled, spoiled);
        const QByteArray first = BackupFixture::database(QStringLiteral("pierwsza"));
        QVERIFY(BackupFixture::addUser(QStringLiteral("user_1"), QStringLiteral("Administrator"),
                                       QStringLiteral("databases/user_1.db"), first));
        QString path = QStringLiteral("databases/user_2.db");
        QByteArray second = BackupFixture::database(QString(200, QLatin1Char('d')), 500);
        switch (spoiled) {
        // On Linux this file opens, but reading at offset 0 fails because no memory is mapped at
        // that address. The probe makes sure of it: QFile::read() has to return -1, or the row is
        // skipped.
        case Spoiled::FailsWhileRead: {
            path = QStringLiteral("/proc/self/mem");
            QFile memory(path);
            char byte;
            if (!memory.open(QIODevice::ReadOnly) || memory.read(&byte, 1) != -1)
                QSKIP("No file here fails at its first read.");
            break;
        }
        case Spoiled::NotADatabase:
            second = "druga";
            break;
        // Empty but not null: a database file of zero bytes, which is different from having no
        // contents at all.
        case Spoiled::NoBytes:
            second = QByteArray("");
            break;
        case Spoiled::Foreign:
            second = BackupFixture::database(QStringLiteral("druga"), 3, true);
            break;
        case Spoiled::PageOverwritten:
            // Index 5 is the sixth page, bytes 20,480 to 24,575, so more than eight pages leave it
            // well inside the file. The first page with the SQLite header stays intact and the
            // file still opens as a database. The values run 3, 10, 17 and wrap at 256: i = 37
            // gives 262, stored as 6.
            QVERIFY(second.size() > 8 * 4096);
            for (int i = 0; i < 4096; ++i)
                second[5 * 4096 + i] = char(i * 7 + 3);
            break;
        case Spoiled::Unreadable:
            break;
        }
        // For this case only the record is added, since its path leads to the process's own memory
        // and nothing may be written there.
        if (spoiled == Spoiled::FailsWhileRead)
            BackupFixture::addUser(QStringLiteral("user_2"), QStringLiteral("Zakład"), path);
        else
            QVERIFY(BackupFixture::addUser(QStringLiteral("user_2"), QStringLiteral("Zakład"), path,
                                           second));
        MainWindow window;
        // Enabled in every case, because the file exists each time. The export has to start and
        // discover the damage by itself.
        QVERIFY(child<QPushButton>(window, "exportFile")->isEnabled());
        // Done only now, because the window has already read the file for its checksum. The
        // database thus becomes unreadable between loading and exporting.
        if (spoiled == Spoiled::Unreadable)
            QVERIFY(BackupFixture::makeUnreadable(path));

        const QString target = m_files.filePath(QStringLiteral("niepełna.backup"));
        FileDialogAnswers files;
        files.enqueue(target);
        MessageAnswers answers;
        child<QPushButton>(window, "exportFile")->click();
        // One warning takes the place of the usual success message, although an archive is
        // written.
        QCOMPARE(answers.texts(),
                 QStringList{ QStringLiteral("Nie udało się odczytać bazy danych użytkownika "
                                             "Zakład. Kopia zapasowa jej nie zawiera.") });
        QCOMPARE(answers.asked().at(0).icon, QMessageBox::Warning);

        QList<BackupArchive::Entry> entries;
        QCOMPARE(BackupArchive::readFile(target, BackupArchive::Scope::Records, &entries),
                 BackupArchive::Status::Read);
        QCOMPARE(entries.at(0).checksum, sha1(first));
        QCOMPARE(entries.at(0).contents, first);
        // The user stays in the archive as a record without a database. isNull() is stricter than
        // isEmpty() and tells missing contents from a database of zero bytes.
        QCOMPARE(entries.at(1).checksum, QStringLiteral("?"));
        QVERIFY(entries.at(1).contents.isNull());
    }

    void previewRejectsBadArchives_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("warning");

        // A valid archive with one entry, from which the damaged rows are made, so each of them
        // differs from a good file in one respect only.
        const QByteArray good = BackupArchive::toBytes(
                { BackupFixture::entry(QStringLiteral("user_1"), QStringLiteral("A"),
                                       QStringLiteral("databases/user_1.db"), "x") });
        QTest::newRow("7 bytes") << QByteArray("1234567")
                                 << QStringLiteral("Problem z odczytem archiwum. Błędny nagłówek.");
        QTest::newRow("one byte appended")
                << good + 'x'
                << QStringLiteral("Problem z odczytem archiwum. Niepoprawny rozmiar pliku. "
                                  "Być może plik został uszkodzony.");
        // The key list says two entries; the length field still agrees.
        QByteArray damaged = good;
        // Writing through the index detaches the copy, so the good bytes stay as they are. Only
        // one byte's value changes and the file keeps its size, so the size check passes and the
        // damage shows when the entries are read.
        damaged[11] = 2;
        QTest::newRow("list shorter than the keys")
                << damaged << QStringLiteral("Problem z odczytem archiwum. Archiwum jest uszkodzone.");
    }

    void previewRejectsBadArchives()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, warning);
        const QString path = m_files.filePath(QStringLiteral("zła.backup"));
        QVERIFY(TestFiles::write(path, bytes));

        MainWindow window;
        FileDialogAnswers files;
        files.enqueue(path);
        MessageAnswers answers;
        child<QPushButton>(window, "selectFile")->click();
        // Each kind of damage gives exactly one warning with its own wording, and the window then
        // looks as if nothing had been chosen, so a rejected file cannot be imported.
        QCOMPARE(answers.texts(), QStringList{ warning });
        QVERIFY(child<QLineEdit>(window, "fileName")->text().isEmpty());
        QVERIFY(!child<QPushButton>(window, "importFile")->isEnabled());
        QCOMPARE(child<QTreeWidget>(window, "importList")->topLevelItemCount(), 0);
        QVERIFY(QFile::remove(path));
    }

    void cancelledChoiceEmptiesThePreview()
    {
        const QString path = m_files.filePath(QStringLiteral("dobra.backup"));
        QVERIFY(TestFiles::write(path, BackupArchive::toBytes(
                { BackupFixture::entry(QStringLiteral("user_1"), QStringLiteral("A"),
                                       QStringLiteral("databases/user_1.db"), "x") })));
        MainWindow window;
        FileDialogAnswers files;
        files.enqueue(path);
        MessageAnswers answers;
        child<QPushButton>(window, "selectFile")->click();
        QCOMPARE(child<QTreeWidget>(window, "importList")->topLevelItemCount(), 1);

        // The queued path was used up by the first click, so this dialog counts as cancelled. The
        // earlier choice is dropped, not kept, and the import is disabled again without a message.
        child<QPushButton>(window, "selectFile")->click();
        QVERIFY(child<QLineEdit>(window, "fileName")->text().isEmpty());
        QVERIFY(!child<QPushButton>(window, "importFile")->isEnabled());
        QCOMPARE(child<QTreeWidget>(window, "importList")->topLevelItemCount(), 0);
        QVERIFY(answers.asked().isEmpty());
        QVERIFY(QFile::remove(path));
    }

private:
    // Exports through the window's button into the file the save dialog is
    // told.
    static void exportTo(MainWindow &window, const QString &target)
    {
        // Exists only for this call, so a caller cannot look at the dialog's request afterwards;
        // tests that need it queue the path themselves. The caller creates its MessageAnswers
        // beforehand to catch the messages.
        FileDialogAnswers files;
        files.enqueue(target);
        child<QPushButton>(window, "exportFile")->click();
    }

    // Given to BackupFixture::reset() before each test. Each QTemporaryDir deletes its directory
    // when the test object is destroyed.
    QTemporaryDir m_data;
    // Plays the directory the program is installed in, where a database missing from the data
    // directory is looked for.
    QTemporaryDir m_program;
    // Holds what the user would choose in a dialog: archives, a database kept elsewhere, and the
    // folders made full or read-only.
    QTemporaryDir m_files;
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included after it.
VESTRANO_TEST_MAIN(tst_BackupWindow)
#include "tst_backupwindow.moc"
