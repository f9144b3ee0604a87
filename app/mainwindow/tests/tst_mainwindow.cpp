#include "TestUser.h"

#include "mainwindow/MainWindow.h"
#include "startup/Startup.h"

#include "FixedToday.h"
#include "MessageAnswers.h"
#include "ProgramDirectory.h"
#include "ProgramStarter.h"
#include "UrlOpener.h"
#include "WindowSettings.h"

#include "TestFiles.h"
#include "TestMain.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QSqlQuery>
#include <QTimer>

namespace {

// Finds an action by its object name in the form, not by its menu text. A misspelt or renamed
// action stops a debug build here rather than at the caller's use of the pointer.
QAction *action(MainWindow &window, const char *name)
{
    auto *found = window.findChild<QAction *>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}

// Gives a menu as a list of texts with "|" for a separator, so that one comparison checks entries,
// order and grouping together.
QStringList menuTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (QAction *action : actions)
        texts.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// Runs the application's event loop until something ends it; gives up with
// -1 after a few seconds.
int runEventLoop()
{
    // The guard is a local, so it is gone when the function returns and cannot end a later loop. A
    // result of -1 therefore means that the code under test did not end the loop itself within
    // 5000 ms.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(5000);
    return QCoreApplication::exec();
}

} // namespace

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    // The program directory is set once for the whole run; init() later empties and makes again
    // the directory at that same path, so the setting stays right.
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(m_program.isValid());
        ProgramDirectory::setPath(m_program.path());
    }

    // Each test, and each data row, starts from a fresh user and an empty program directory.
    // Without this a manual, a Backup file or a database left beside the program by one test would
    // change what the next one finds.
    void init()
    {
        prepareUser(m_data.path());
        QDir(m_program.path()).removeRecursively();
        QDir().mkpath(m_program.path());
    }

    // The windows and queries of a test are its locals and are gone by now. That order matters,
    // because Qt warns about a connection that is removed while queries on it are still in use.
    void cleanup()
    {
        // As the start-up does at the end of each pass.
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    }

    void opensTheUsersDatabase()
    {
        QVERIFY(makeDatabase(QStringLiteral("databases/user_1.db")));
        MainWindow window;
        QVERIFY(window.databaseOpened());
        // A query built without a database uses the default connection, so finding the marker row
        // shows that the window opened this very file under that connection.
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("SELECT name FROM marker")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("ten plik"));
    }

    void upgradesTheDatabaseOnOpening()
    {
        // A copy of the template: the upgrade brings it to the current
        // version and keeps a copy of the file as it was.
        QVERIFY(makeDatabase(QStringLiteral("databases/user_1.db")));
        MainWindow window;
        QVERIFY(window.databaseOpened());
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("SELECT value FROM details WHERE name = 'version'")));
        QVERIFY(query.next());
        // The expected value is the version the upgrade ends at, so it has to be changed together
        // with the database version of the program.
        QCOMPARE(query.value(0).toString(), QStringLiteral("5.16.2"));
        // Exactly one file: the upgrade keeps one copy, not one for each step it takes.
        QCOMPARE(QDir(QStringLiteral("backup")).entryList({QStringLiteral("*.db")}, QDir::Files).size(), 1);
    }

    // The user has no database here but the program directory has one. The window has to copy it
    // to the user's place and work on the copy, leaving the connection on the user's path and not
    // on the program's.
    void copiesADatabaseFromBesideTheProgram()
    {
        QVERIFY(QDir(m_program.path()).mkpath(QStringLiteral("databases")));
        QVERIFY(makeDatabase(m_program.path() + QStringLiteral("/databases/user_1.db")));

        MainWindow window;
        QVERIFY(window.databaseOpened());
        QVERIFY(QFile::exists(QStringLiteral("databases/user_1.db")));
        // The mask picks out the owner's and other users' bits; the result must be the owner's two
        // alone, so the copy can be written by the owner and is closed to others. Group bits are
        // outside the mask and are not checked.
        QCOMPARE(QFile::permissions(QStringLiteral("databases/user_1.db"))
                         & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther
                            | QFileDevice::WriteOther),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Both sides are made absolute because the connection may hold the name as a relative
        // path.
        QCOMPARE(QFileInfo(QSqlDatabase::database().databaseName()).absoluteFilePath(),
                 QFileInfo(QStringLiteral("databases/user_1.db")).absoluteFilePath());
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM marker")));
    }

    // Null and empty differ here: a null QByteArray means that no file is written at all, while an
    // empty one would still make a file of no bytes.
    void unusableDatabase_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        // A null file: the database exists nowhere.
        QTest::newRow("missing everywhere") << QByteArray() << QStringLiteral("Brak dostępu do bazy danych.");
        QTest::newRow("not an SQLite file")
                << QByteArray("Zwykły tekst, nie baza danych.\n")
                << QStringLiteral("nie jest czytelną bazą danych użytkownika programu Vestrano");
    }

    void unusableDatabase()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        if (!file.isNull())
            QVERIFY(TestFiles::write(QStringLiteral("databases/user_1.db"), file));

        // Has to exist before the window, as the message is shown from within the constructor.
        MessageAnswers answers;
        MainWindow window;
        QVERIFY(!window.databaseOpened());
        QVERIFY(!window.isVisible());
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().first().icon, QMessageBox::Critical);
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        // Only a part is compared, so the message may say more around it.
        QVERIFY(answers.asked().first().text.contains(message));
        // Nothing on disk changes: no file made, none rewritten.
        QCOMPARE(QFile::exists(QStringLiteral("databases/user_1.db")), !file.isNull());
        if (!file.isNull())
            QCOMPARE(TestFiles::contents(QStringLiteral("databases/user_1.db")), file);
        // The second argument keeps database() from opening the connection itself, which it does
        // by default; the check would otherwise disturb the state it looks at.
        QVERIFY(!QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
    }

    void menus()
    {
        QVERIFY(makeDatabase(QStringLiteral("databases/user_1.db")));
        MainWindow window;
        // Without a "plugins" folder "Moduły" stays hidden and "Narzędzia"
        // shown with its separator only.
        QCOMPARE(menuTexts(window.menuBar()->actions()),
                 (QStringList{ "Użytkownik", "Moduły", "Widok", "Narzędzia", "Kopie zapasowe", "Pomoc" }));
        // The visibility of a menu's action can be read without showing the window, so this test
        // never shows it.
        QVERIFY(!window.findChild<QMenu *>(QStringLiteral("menuModules"))->menuAction()->isVisible());
        QVERIFY(window.findChild<QMenu *>(QStringLiteral("menuTools"))->menuAction()->isVisible());
        QCOMPARE(menuTexts(window.findChild<QMenu *>(QStringLiteral("menuTools"))->actions()),
                 QStringList{ "|" });
        QCOMPARE(menuTexts(window.findChild<QMenu *>(QStringLiteral("menuUser"))->actions()),
                 (QStringList{ "Ustawienia", "Wyloguj", "|", "Zamknij" }));
        QCOMPARE(menuTexts(window.findChild<QMenu *>(QStringLiteral("menuHelp"))->actions()),
                 (QStringList{ "Pomoc", "Podręcznik", "Urzędy Marszałkowskie", "|",
                               "Informacje o wtyczkach", "Informacje o Qt", "|", "Aktualizacje",
                               "Licencja", "O programie" }));
        // The object called actionBeckup is a menu in spite of its name. findChild() matches both
        // the type and the exact name, so the spelling here has to stay that of the form.
        QCOMPARE(menuTexts(window.findChild<QMenu *>(QStringLiteral("actionBeckup"))->actions()),
                 (QStringList{ "Informacja", "Importuj/Eksportuj bazę danych" }));
        QCOMPARE(action(window, "actionClose")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(action(window, "actionFullScreen")->shortcut(), QKeySequence(Qt::Key_F11));
        QCOMPARE(action(window, "actionPomoc")->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(action(window, "actionPomoc")->toolTip(), QStringLiteral("Pełna pomoc"));
        QCOMPARE(action(window, "actionUpdates")->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(action(window, "actionAbout")->shortcut(), QKeySequence(Qt::Key_F2));
    }

    void firstStartLayout()
    {
        QVERIFY(makeDatabase(QStringLiteral("databases/user_1.db")));
        MainWindow window;
        QCOMPARE(window.size(), QSize(790, 511));
        // The size is checked before show(), the pane widths only after it, since the splitter
        // shares out its real width when it is laid out.
        QCOMPARE(window.findChild<QListWidget *>(QStringLiteral("modules"))->iconSize(), QSize(32, 32));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<int> sizes = window.findChild<QSplitter *>(QStringLiteral("splitter"))->sizes();
        // 120 and the width less 100, fitted by the splitter to its own width.
        QCOMPARE(sizes.size(), 2);
        // The splitter may shift the asked widths a little, hence the 10 pixels of slack. With
        // about 120 of the 790 pixels in the list, some 670 remain for the page, which is well
        // above the bound of 600 below.
        QVERIFY2(qAbs(sizes.first() - 120) < 10, qPrintable(QString::number(sizes.first())));
        QVERIFY(sizes.last() > 600);
    }

    // Closes twice with unsaved changes: refused with No, then accepted with Yes. Only the
    // accepted close has to leave a complete set of window settings behind.
    void closeWithUnsavedChanges()
    {
        QVERIFY(makeDatabase(QStringLiteral("databases/user_1.db")));
        MainWindow window;
        window.show();
        Session::instance().setUnsavedChanges(true);

        MessageAnswers answers;
        // One answer is queued for one close, so each attempt gets the answer meant for it.
        answers.enqueue(QMessageBox::No);
        // close() returns false when the window's close event was ignored.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QCOMPARE(answers.texts(),
                 QStringList{ QStringLiteral("Dokonano zmian, które nie zostały zapisane. Zamknąć "
                                             "aplikację i odrzucić wprowadzone dane?") });
        // Enter keeps the window and its edits.
        QCOMPARE(answers.asked().first().defaultButton, QMessageBox::No);
        Settings settings;
        QVERIFY(!settings.contains(QStringLiteral("window")));

        answers.enqueue(QMessageBox::Yes);
        QVERIFY(window.close());
        settings.beginGroup(QStringLiteral("window"));
        // Counts the stored keys so that one added or dropped is noticed; the values themselves
        // are read back through WindowSettings.
        QCOMPARE(settings.childKeys().size(), 4);
        const WindowSettings stored = WindowSettings::load();
        QVERIFY(!stored.maximized);
        QVERIFY(!stored.geometry.isEmpty());
        QVERIFY(!stored.state.isEmpty());
        // One width for each of the two panes, the item list and the page.
        QCOMPARE(stored.splitter.size(), 2);
    }

    void windowSettingsComeBack()
    {
        QVERIFY(makeDatabase(QStringLiteral("databases/user_1.db")));
        // Kept outside the block, as the first window is destroyed at its end and the second one
        // is compared with these widths.
        QList<int> sizes;
        {
            MainWindow window;
            window.resize(900, 600);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            auto *splitter = window.findChild<QSplitter *>(QStringLiteral("splitter"));
            splitter->setSizes({ 250, 600 });
            // Read back rather than taken as 250 and 600, because the splitter fits the asked
            // widths to the room it has.
            sizes = splitter->sizes();
            QVERIFY(window.close());
        }
        MainWindow window;
        // The size is already right before show(): the constructor restores it.
        QCOMPARE(window.size(), QSize(900, 600));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.findChild<QSplitter *>(QStringLiteral("splitter"))->sizes(), sizes);
    }

    // The exit code tells the outcomes apart: 1000 when the window ends the event loop for a
    // restart, -1 when it stays and the guard of runEventLoop() ends the loop.
    void changeOfUser_data()
    {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("questions");
        // The answer is not used in this row, as no question is expected.
        QTest::newRow("nothing unsaved") << false << QMessageBox::Yes << 1000 << 0;
        QTest::newRow("unsaved, discard") << true << QMessageBox::Yes << 1000 << 1;
        // The window stays; the loop goes on until something else ends it.
        QTest::newRow("unsaved, keep") << true << QMessageBox::No << -1 << 1;
    }

    void changeOfUser()
    {
        QFETCH(bool, unsaved);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(int, exitCode);
        QFETCH(int, questions);
        QVERIFY(makeDatabase(QStringLiteral("databases/user_1.db")));
        MainWindow window;
        window.show();
        Session::instance().setUnsavedChanges(unsaved);

        // Gives the same answer to whatever is asked; how often that happened is compared
        // afterwards.
        MessageAnswers answers(answer);
        // Triggered from inside the loop, since QCoreApplication::exit() does nothing when no loop
        // is running. With a delay of 0 the timer fires as soon as runEventLoop() starts.
        QTimer::singleShot(0, &window, [&window] { action(window, "actionLogout")->trigger(); });
        QCOMPARE(runEventLoop(), exitCode);
        QCOMPARE(answers.asked().size(), questions);
        // Ties the plain 1000 in the data rows to the constant that the start-up uses.
        QCOMPARE(Startup::RestartExitCode, 1000);
        // The change of user never writes the window settings.
        QVERIFY(!Settings().contains(QStringLiteral("window")));
    }

    // A missing file gives one warning and opens nothing. A present file that cannot be opened
    // gives two, the second being just the path of the file, written here as "%1".
    void filesBesideTheProgram_data()
    {
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QStringList>("warnings");
        const QString pdf = QStringLiteral("instrukcja.pdf");
        const QString chm = QStringLiteral("vestrano.chm");
        QTest::newRow("manual missing") << "actionHelp" << pdf << false << true
                                        << QStringList{ "Nie znaleziono pliku pomocy (instrukcja.pdf)." };
        QTest::newRow("manual opened") << "actionHelp" << pdf << true << true << QStringList();
        QTest::newRow("manual without a reader")
                << "actionHelp" << pdf << true << false
                << QStringList{ "Wystąpił problem z czytnikiem plików PDF.", "%1" };
        QTest::newRow("help missing") << "actionPomoc" << chm << false << true
                                      << QStringList{ "Nie znaleziono pliku pomocy (vestrano.chm)." };
        QTest::newRow("help without a reader")
                << "actionPomoc" << chm << true << false
                << QStringList{ "Wystąpił problem z czytnikiem plików pomocy.", "%1" };
    }

    void filesBesideTheProgram()
    {
        QFETCH(QString, actionName);
        QFETCH(QString, file);
        QFETCH(bool, present);
        QFETCH(bool, opens);
        QFETCH(QStringList, warnings);
        QVERIFY(makeDatabase(QStringLiteral("databases/user_1.db")));
        const QString path = m_program.path() + QLatin1Char('/') + file;
        if (present)
            QVERIFY(TestFiles::write(path, "%PDF"));

        QList<QUrl> opened;
        // Records the address and answers as the row asks: false plays a system with no program
        // for that kind of file.
        UrlOpener::setHandler([&opened, opens](const QUrl &url) {
            opened.append(url);
            return opens;
        });
        MessageAnswers answers;
        MainWindow window;
        window.findChild<QAction *>(actionName)->trigger();
        // Reset before the checks, because a failing QCOMPARE returns at once and would leave a
        // handler that refers to the local list of this function.
        UrlOpener::setHandler(UrlOpener::Handler());

        // For a missing file the list must be empty: the window has to look for the file itself
        // and not leave that to the system.
        QCOMPARE(opened, present ? QList<QUrl>{ QUrl::fromLocalFile(path) } : QList<QUrl>());
        QStringList expected;
        // Puts the real path in the place of "%1"; the other texts are compared as they stand.
        for (const QString &warning : std::as_const(warnings))
            expected.append(warning == QLatin1String("%1") ? path : warning);
        QCOMPARE(answers.texts(), expected);
        for (const Message::Request &request : answers.asked())
            QCOMPARE(request.title, QStringLiteral("Pomoc"));
    }

    // Triggers the same action twice in one window, first without and then with the Backup file.
    // The window must therefore look for the file at each trigger and not remember the first
    // result.
    void backupProgram()
    {
        QVERIFY(makeDatabase(QStringLiteral("databases/user_1.db")));
        QStringList started;
        // Returns true, a successful start, without running anything; the script written below
        // only has to exist.
        ProgramStarter::setHandler([&started](const QString &program, const QStringList &) {
            started.append(program);
            return true;
        });
        MessageAnswers answers;
        MainWindow window;
        action(window, "actionBeckup_2")->trigger();
        QCOMPARE(answers.texts(), QStringList{ QStringLiteral("Nie znaleziono pliku Backup.") });
        QVERIFY(started.isEmpty());

        const QString program = m_program.path() + QStringLiteral("/Backup");
        QVERIFY(TestFiles::write(program, "#!/bin/sh\n"));
        // Drops the warning of the first trigger, so that the check below speaks for the second
        // one alone.
        answers.clear();
        action(window, "actionBeckup_2")->trigger();
        ProgramStarter::setHandler(ProgramStarter::Handler());
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(started, QStringList{ QFileInfo(program).absoluteFilePath() });
    }

    void aboutAndUpdates()
    {
        QVERIFY(makeDatabase(QStringLiteral("databases/user_1.db")));
        // Fixes today's date for as long as it lives, so the year looked for in the text does not
        // depend on when the test runs.
        const FixedToday today(QDate(2031, 5, 4));
        QList<QUrl> opened;
        UrlOpener::setHandler([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        MessageAnswers answers;
        MainWindow window;
        action(window, "actionAbout")->trigger();
        action(window, "actionUpdates")->trigger();
        UrlOpener::setHandler(UrlOpener::Handler());

        // Two actions but one message: the information box comes from the first, while the second
        // only opens an address.
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().first().title, QStringLiteral("Vestrano"));
        QVERIFY(answers.asked().first().text.contains(QCoreApplication::applicationVersion()));
        QVERIFY(answers.asked().first().text.contains(QStringLiteral("2031")));
        QCOMPARE(opened.size(), 1);
        // Path and query are compared separately, so the host is left out of the check.
        QCOMPARE(opened.first().path(), QStringLiteral("/pobieranie-programu/"));
        QCOMPARE(opened.first().query(), QStringLiteral("app"));
    }

    void fullScreenOffLeavesTheWindowMaximized()
    {
        QVERIFY(makeDatabase(QStringLiteral("databases/user_1.db")));
        MainWindow window;
        window.show();
        QAction *fullScreen = action(window, "actionFullScreen");
        QVERIFY(fullScreen->isCheckable());
        // trigger() also flips the check mark of a checkable action, so the first call turns full
        // screen on and the second turns it off.
        fullScreen->trigger();
        QVERIFY(window.isFullScreen());
        fullScreen->trigger();
        QVERIFY(!window.isFullScreen());
        QVERIFY(window.isMaximized());
    }

private:
    // The user's directory and the program's are kept apart, as several tests depend on whether a
    // file lies in one or the other. Both are deleted with the test object.
    QTemporaryDir m_data;
    QTemporaryDir m_program;
};

// The class with Q_OBJECT is defined in a source file and not in a header, so its moc output has
// to be included here, after the class.
VESTRANO_TEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
