/*
 * Drives the settings dialog as a user would, with a real MainWindow and a SQLite file, and checks
 * what reaches the settings store, `users` and the register tables. initTestCase() lets one window
 * upgrade a database and keeps a copy; init() gives each test its own copy and window, and
 * cleanup() takes the window and the connection down. A modal dialog blocks the code that opens
 * it, so its answer is queued on a zero timer beforehand. Many tests keep the dialog in an inner
 * block, because its destructor reloads Session and some later checks depend on that.
 */
#include "TestUser.h"
#include "UserConfigPlugins.h"

#include "mainwindow/MainWindow.h"
#include "userconfig/HardwarePlaces.h"
#include "userconfig/UserConfig.h"
#include "userconfig/UserSaveConfirm.h"

#include "CheckedDatabase.h"
#include "ConnectionHook.h"
#include "ControlCharacterFilter.h"
#include "DateEdit.h"
#include "DialogOpening.h"
#include "MessageAnswers.h"
#include "NumberEdit.h"
#include "ProgramDirectory.h"
#include "SqliteHandle.h"
#include "TableEditor.h"
#include "UrlOpener.h"

#include "EditorActions.h"
#include "OpenedDialog.h"
#include "TestDatabase.h"
#include "TestMain.h"
#include "TypedNumbers.h"
#include "WidgetFit.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

#include <memory>

#include <sqlite3.h>

namespace {

// Has to name the same tables as VersionedTables in UserConfig.cpp: a table added only there would
// be moved without a test looking at it.
const QStringList RegisterTables = {"industrial_wastes", "prtrs", "electronics"};

// The number of versions of the user data. A confirmed edit adds a row and never updates one, so
// an unchanged count means that nothing was saved.
int userRows()
{
    return TestDatabase::scalar(QStringLiteral("SELECT count(*) FROM users")).toInt();
}

// The version of the user data each record of a register table carries, in id order.
QList<int> versions(const QString &table)
{
    // A query that fails leaves the list empty. The lists the tests expect hold at least two
    // entries, so such a failure cannot pass for a match.
    QList<int> result;
    QSqlQuery query;
    if (query.exec(QStringLiteral("SELECT user_id FROM %1 ORDER BY id").arg(table))) {
        while (query.next())
            result.append(query.value(0).toInt());
    }
    return result;
}

// Versions 1 to count of the user data (the template holds version 1, with
// no name), named "Firma N", and in each register table one record of every
// version and a second one of the newest.
bool addVersions(int count)
{
    // addVersions(3) adds users 2 and 3, and in each register table records with user_id 1, 2, 3
    // and 3. addVersions(1) adds no user and leaves each table with 1 and 1.
    QStringList statements;
    // One arg() call fills both places marked %1, so the id and the number in the name always
    // agree.
    for (int id = 2; id <= count; ++id)
        statements.append(QStringLiteral("INSERT INTO users (id, baseName) VALUES (%1, 'Firma %1')").arg(id));
    for (const QString &table : RegisterTables) {
        for (int id = 1; id <= count; ++id)
            statements.append(QStringLiteral("INSERT INTO %1 (user_id) VALUES (%2)").arg(table).arg(id));
        // With two records on the newest version, a move "since the last change" has to take every
        // record of that version, not just one.
        statements.append(QStringLiteral("INSERT INTO %1 (user_id) VALUES (%2)").arg(table).arg(count));
    }
    return TestDatabase::run(statements);
}

// The keys stored in user_1's group, folded as the store keeps them.
QStringList storedKeys()
{
    // Sorted, so that the result can be compared with a list without regard to the order in which
    // the store returns its keys; the expected lists have to be sorted as well.
    Settings settings;
    settings.beginGroup(QStringLiteral("users/user_1"));
    QStringList keys = settings.childKeys();
    keys.sort();
    return keys;
}

// Reads the store itself and not through UserSettings, which puts a default in place of a missing
// module. The tests thus see what was really written.
QVariant stored(const char *key)
{
    Settings settings;
    settings.beginGroup(QStringLiteral("users/user_1"));
    return settings.value(QLatin1String(key));
}

// Looks through the whole tree below the parent, so a field is found on whichever page or tab it
// lies. The object names of the form are therefore part of what these tests rely on: a renamed
// field stops a debug build at the assertion.
template<typename T>
T *child(QObject *parent, const char *name)
{
    auto *found = parent->findChild<T *>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}

// Answers the question about changed user data as soon as it is shown, while
// the test is running.
class ConfirmationAnswer
{
public:
    // Has to be created before the accept() or click that may lead to the question. save() runs
    // the question in its own event loop, and the timer fires inside that loop. The timer is a
    // member, so destroying this object also cancels an answer that is still waiting.
    ConfirmationAnswer(int choice, bool yes)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this, choice, yes] {
            // If anything other than the question is the active modal window, or nothing is, the
            // answer is spent and `asked` stays false. That is how the tests show that no question
            // came up.
            auto *confirm = qobject_cast<UserSaveConfirm *>(QApplication::activeModalWidget());
            if (!confirm)
                return;
            asked = true;
            // Selected before the dialog is closed, because save() reads choice() as soon as
            // exec() returns.
            confirm->setChoice(choice);
            if (yes)
                confirm->accept();
            else
                confirm->reject();
        });
        m_timer.start(0);
    }
    // Read by the tests after accept() or the click has returned; by then a question, if there was
    // one, has been answered.
    bool asked = false;

private:
    QTimer m_timer;
};

// A register editor over a fixture table that gives its new records the
// newest version of the user data, as the waste and equipment registers do.
class RegisterRecords : public TableEditor
{
public:
    // The table `register_records` is not part of the database template; the test creates it
    // before it builds this editor.
    RegisterRecords()
    {
        init(QStringLiteral("register_records"));
    }

    QList<TableEditorField> fields() const override
    {
        return {TableEditorField(QStringLiteral("name"), QStringLiteral("Nazwa"))};
    }

    QHash<QString, QVariant> defaultValues() const override
    {
        // Asks the database on each call, so a record started after the settings dialog has closed
        // gets the version that was just added.
        QHash<QString, QVariant> values;
        QSqlQuery query;
        // MAX() over an empty table still returns one row, holding NULL, so without any version
        // user_id would be present with a NULL value.
        if (query.exec(QStringLiteral("SELECT MAX(id) as `max` FROM users")) && query.next())
            values.insert(QStringLiteral("user_id"), query.value(0));
        return values;
    }
};

using EditorActions::settle;

// The steps the statement over `users` of the user data has made so far;
// the one to stop it at (SQLite's interrupt), 0 for none.
int usersSteps = 0;
int usersStopAt = 0;

// A progress handler of the connection that counts the steps of the read of
// the users' rows and stops it at usersStopAt.
int stopTheUsersRead(void *handle)
{
    auto *db = static_cast<sqlite3 *>(handle);
    // SQLite does not tell a progress handler which statement is running, so all prepared
    // statements of the connection are looked through.
    for (sqlite3_stmt *statement = sqlite3_next_stmt(db, nullptr); statement;
         statement = sqlite3_next_stmt(db, statement)) {
        const QByteArray sql = sqlite3_sql(statement);
        // Busy means stepped at least once and neither finished nor reset. Together with the test
        // of the text this passes over idle statements and those that do not read `users`, such as
        // the inserts.
        if (!sqlite3_stmt_busy(statement) || !sql.startsWith("SELECT") || !sql.contains("users"))
            continue;
        // The last argument 0 reads the step counter without resetting it. The maximum is kept
        // until a test sets usersSteps back to 0.
        usersSteps = qMax(usersSteps, sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 0));
        // A result other than 0 makes SQLite give up the statement with an "interrupted" error.
        // While usersStopAt is 0 the handler only counts.
        return usersStopAt > 0 && usersSteps >= usersStopAt ? 1 : 0;
    }
    return 0;
}

} // namespace

// QtTest runs the private slots in the order of their declaration, and init() and cleanup() around
// each data row, not just around each function. Every row therefore starts with a fresh database
// and a new window.
class tst_UserConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(m_program.isValid());
        const QStringList built = QStringLiteral(TEST_PLUGINS).split(QLatin1Char(';'));
        // The leading letters give the load order that modulesInReverseLoadOrder() counts on: a
        // module, a tool, then two more modules.
        const QStringList names = {"a_pierwszy.so", "b_narzedzie.so", "c_drugi.so", "d_trzeci.so"};
        QVERIFY(installPlugins(m_program.path(), built, names));
        ProgramDirectory::setPath(m_program.path());

        // The window brings the database up to date once; each test starts
        // from a copy of the result.
        QVERIFY(m_upgraded.isValid());
        prepareUser(m_data.path());
        QVERIFY(makeDatabase(QStringLiteral("databases/user_1.db")));
        {
            MainWindow window;
            QVERIFY(window.databaseOpened());
        }
        // The window is already gone, and the connection is closed and removed before the file is
        // copied. A copy of a database still in use could lack changes that SQLite has not yet
        // written to the main file.
        QSqlDatabase::database().close();
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
        QVERIFY(QFile::copy(QStringLiteral("databases/user_1.db"), m_upgraded.filePath(QStringLiteral("user_1.db"))));
    }

    void init()
    {
        // QFile::copy() never overwrites, so the next step relies on no user_1.db being left in
        // place from the test before.
        prepareUser(m_data.path());
        QVERIFY(QFile::copy(m_upgraded.filePath(QStringLiteral("user_1.db")), QStringLiteral("databases/user_1.db")));
        m_window = std::make_unique<MainWindow>();
        QVERIFY(m_window->databaseOpened());
        // The window works on the database once its check has answered.
        QTRY_VERIFY_WITH_TIMEOUT(!CheckedDatabase::isChecking(), 20000);
        // Session is one object for the whole process. A flag left set by an earlier test would be
        // picked up by the constructor of UserConfig and put back by its destructor.
        Session::instance().setUnsavedChanges(false);
    }

    void cleanup()
    {
        // The window works on the default connection, so it has to go before that connection is
        // removed.
        m_window.reset();
        // formAsSpecified() installs a handler that refers to a local list; after that test the
        // list no longer exists, so the handler must not stay.
        UrlOpener::setHandler({});
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    }

    void formAsSpecified()
    {
        UserConfig dialog(m_window.get());
        QCOMPARE(dialog.objectName(), QStringLiteral("UserConfig"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Ustawienia"));
        QCOMPARE(dialog.size(), QSize(997, 686));
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));

        auto *list = child<QListWidget>(&dialog, "list");
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text() + QLatin1Char('|') + list->item(i)->toolTip();
        QCOMPARE(rows, QStringList({
                "Podstawowe ustawienia|Tu można ustawić podstawowe parametry programu",
                "Dane użytkownika programu|Tu można ustawić dane użytkownika programu",
                "Dostosowywanie programu|Tu można ustawić opcje dla generowanych dokumentów, filtrów oraz ekranu.",
        }));
        for (int i = 0; i < list->count(); ++i)
            QVERIFY(!list->item(i)->icon().isNull());
        QCOMPARE(list->currentRow(), 0);
        // The row number is passed straight on as the page index, so row 2 has to show the third
        // page. Reordering either the rows or the pages alone would break this.
        list->setCurrentRow(2);
        QCOMPARE(child<QStackedWidget>(&dialog, "pages")->currentWidget()->objectName(),
                 QStringLiteral("page_3"));

        auto *tabs = child<QTabWidget>(&dialog, "tabWidget");
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->widget(i)->objectName() + QLatin1Char(' ') + tabs->tabText(i);
        QCOMPARE(titles, QStringList({"tab Podstawowe dane", "tab_4 Miejsce prowadzenia działalności",
                                      "tab_2 PRTR", "tab_3 Pozostałe"}));
        QCOMPARE(tabs->currentIndex(), 0);

        QCOMPARE(child<QComboBox>(&dialog, "drivers")->currentText(), QStringLiteral("SQLite"));
        QCOMPARE(child<QLineEdit>(&dialog, "username")->text(), QStringLiteral("Administrator"));
        QCOMPARE(child<QLineEdit>(&dialog, "fileName")->text(), QStringLiteral("databases/user_1.db"));
        auto *bdoNumber = child<QLineEdit>(&dialog, "baseNumber1");
        QCOMPARE(bdoNumber->maxLength(), 9);
        QTest::keyClick(bdoNumber, Qt::Key_Home);
        // Twelve characters are typed. The digits 1 to 9 fill the field, and the remaining 0, 1
        // and x find no room.
        QTest::keyClicks(bdoNumber, QStringLiteral("12345678901x"));
        QCOMPARE(bdoNumber->text(), QStringLiteral("123456789"));

        // The places editor sits in its group box and lists user 1's places.
        auto *places = dialog.findChild<HardwarePlaces *>();
        QVERIFY(places);
        QCOMPARE(places->parentWidget(), child<QGroupBox>(&dialog, "hardwarePlaces"));
        QCOMPARE(places->parentId(), 1);

        QList<QUrl> opened;
        // Takes the place of really opening the address, so the test starts no browser and can
        // count the requests.
        UrlOpener::setHandler([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        auto *bdo = child<QPushButton>(&dialog, "bdo");
        QCOMPARE(bdo->text(), QStringLiteral(" Zaloguj się do BDO "));
        QCOMPARE(bdo->toolTip(), QStringLiteral("Przejdź do strony logowania rejestru BDO"));
        bdo->click();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().scheme(), QStringLiteral("https"));

        UserSaveConfirm confirm;
        QCOMPARE(confirm.windowTitle(), QStringLiteral("Czy na pewno zmienić dane użytkownika?"));
        QCOMPARE(confirm.size(), QSize(753, 398));
        QVERIFY(!(confirm.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(confirm.choice(), 0);
        // Radio buttons of one group exclude each other, so checking optionC unchecks optionA.
        // choice() depends on that: it tests A first, then B, then C.
        child<QRadioButton>(&confirm, "optionC")->setChecked(true);
        QCOMPARE(confirm.choice(), 2);
        child<QRadioButton>(&confirm, "optionB")->setChecked(true);
        QCOMPARE(confirm.choice(), 1);
    }

    void renamingTheUser_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("name");
        QTest::newRow("new name") << "Księgowość" << true << "Księgowość";
        // Confirming an empty text counts as no change: changeUser() takes over a name only if it
        // was confirmed and is not empty.
        QTest::newRow("empty name") << "" << true << "Administrator";
        QTest::newRow("cancelled") << "Księgowość" << false << "Administrator";
    }

    void renamingTheUser()
    {
        QFETCH(QString, typed);
        QFETCH(bool, confirmed);
        QFETCH(QString, name);
        {
            UserConfig dialog(m_window.get());
            QString title;
            // Queued before the click because getText() does not return until the input dialog is
            // closed. For the same reason the lambda may safely refer to the local variables: they
            // outlive the click.
            QTimer::singleShot(0, [&] {
                auto *input = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
                if (!input)
                    return;
                title = input->windowTitle() + QLatin1Char('|') + input->labelText();
                input->setTextValue(typed);
                if (confirmed)
                    input->accept();
                else
                    input->reject();
            });
            child<QPushButton>(&dialog, "changeUser")->click();
            QCOMPARE(title, QStringLiteral("Zmień nazwę użytkownika|Nazwa:"));
            QCOMPARE(child<QLineEdit>(&dialog, "username")->text(), name);
            // The settings dialog is accepted in all three rows, even where the rename was
            // cancelled, so "Administrator" is then written back unchanged.
            dialog.accept();
        }
        QCOMPARE(stored(UserSettings::Name).toString(), name);
    }

    void choosingAnotherDatabase_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void choosingAnotherDatabase()
    {
        QFETCH(bool, confirmed);
        // Absolute, because that is the form in which the file dialog returns a path; the relative
        // form would not match the field afterwards.
        const QString chosen = QFileInfo(QStringLiteral("databases/inna.db")).absoluteFilePath();
        QVERIFY(makeDatabase(chosen));
        // Answers the notice that changeDatabase() shows once a file was chosen. It is modal too,
        // and without an answer the click below would not return.
        MessageAnswers answers;
        {
            UserConfig dialog(m_window.get());
            QTimer::singleShot(0, [&] {
                if (auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                    files->selectFile(chosen);
                    // QFileDialog::accept() is protected, while the same function is public in
                    // QDialog, hence the cast.
                    static_cast<QDialog *>(files)->accept();
                }
            });
            child<QPushButton>(&dialog, "changeFile")->click();
            // The field shows the new path at once, whichever button closes the dialog later. Only
            // OK carries it into the store.
            QCOMPARE(child<QLineEdit>(&dialog, "fileName")->text(), chosen);
            QCOMPARE(answers.asked().size(), 1);
            QCOMPARE(answers.asked().first().title, QStringLiteral("Zmiana bazy danych"));
            if (confirmed)
                dialog.accept();
            else
                dialog.reject();
        }
        // The program opens the chosen file from its next start.
        QCOMPARE(stored(UserSettings::Database).toString(),
                 confirmed ? chosen : QStringLiteral("databases/user_1.db"));
    }

    void modulesInReverseLoadOrder_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("current");
        // No setting reads as "Odpady", which is not loaded: nothing is current.
        QTest::newRow("no setting") << QString() << QString();
        QTest::newRow("loaded module") << "Drugi moduł" << "Drugi moduł";
        // The constructor side looks the module up with Qt::MatchCaseSensitive, so "drugi moduł"
        // does not find "Drugi moduł" and no entry becomes current.
        QTest::newRow("letter case differs") << "drugi moduł" << QString();
    }

    void modulesInReverseLoadOrder()
    {
        QFETCH(QString, setting);
        QFETCH(QString, current);
        // A null text stands for no setting at all, so nothing is written and the default applies.
        if (!setting.isNull())
            UserSettings(QStringLiteral("user_1")).setModule(setting);

        {
            UserConfig dialog(m_window.get());
            auto *modules = child<QComboBox>(&dialog, "modules");
            QStringList entries;
            for (int i = 0; i < modules->count(); ++i)
                entries << modules->itemText(i);
            // Loaded in the order first, tool, second, third; the tool is no module.
            QCOMPARE(entries, QStringList({"Trzeci moduł", "Drugi moduł", "Pierwszy moduł"}));
            QCOMPARE(modules->currentText(), current);
            QCOMPARE(modules->currentIndex() >= 0, !current.isEmpty());
            dialog.accept();
        }
        // With no current entry, currentText() is empty, and OK stores that empty text. In the row
        // with the other letter case it replaces "drugi moduł".
        QCOMPARE(stored(UserSettings::Module).toString(), current);
    }

    void precisionWithinItsRange_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("shown");
        QTest::newRow("in range") << 4 << 4;
        // A stored 7 is shown as 5 and a stored -2 as 0. OK then writes the corrected value, so
        // the store no longer holds the one out of range.
        QTest::newRow("above 5") << 7 << 5;
        QTest::newRow("below 0") << -2 << 0;
    }

    void precisionWithinItsRange()
    {
        QFETCH(int, setting);
        QFETCH(int, shown);
        UserSettings(QStringLiteral("user_1")).setPrecision(setting);
        {
            UserConfig dialog(m_window.get());
            QCOMPARE(child<QSpinBox>(&dialog, "precision")->value(), shown);
            dialog.accept();
        }
        QCOMPARE(stored(UserSettings::Precision).toInt(), shown);
        // Checked outside the block, since the process takes over the new precision only when the
        // destructor of the dialog calls Session::init().
        QCOMPARE(Session::instance().precision(), shown);
    }

    void switchesFollowTheirKeys_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        const QList<QPair<const char *, const char *>> switches = {
            {"notifications", UserSettings::Notifications},
            {"screenAlternative", UserSettings::ScreenAlternative},
            {"wasteAlternative", UserSettings::WasteAlternative},
            {"DocumentsAlternative", UserSettings::DocumentsAlternative},
            {"operationAlternative", UserSettings::OperationAlternative},
            {"wasteCardAlternative", UserSettings::WasteCardAlternative},
            {"wasteCardAlternativeStorage", UserSettings::WasteCardAlternativeStorage},
            {"rangeAlternative", UserSettings::RangeAlternative},
            {"collectAlternative", UserSettings::CollectAlternative},
            {"invoiceVAT", UserSettings::RemoveInvoiceVat},
            {"column1Alternative", UserSettings::Column1Alternative},
            {"column2Alternative", UserSettings::Column2Alternative},
            {"column3Alternative", UserSettings::Column3Alternative},
            {"column4Alternative", UserSettings::Column4Alternative},
        };
        for (const auto &entry : switches)
            QTest::newRow(entry.first) << QString::fromLatin1(entry.first) << QString::fromLatin1(entry.second);
    }

    void switchesFollowTheirKeys()
    {
        QFETCH(QString, box);
        QFETCH(QString, key);
        const UserSettings user(QStringLiteral("user_1"));
        // With a single key set, exactly one box may come up checked. Two entries mixed up in the
        // Switches table would check the wrong box here.
        user.setFlag(key.toLatin1().constData(), true);
        {
            UserConfig dialog(m_window.get());
            // Only this switch is on.
            const QList<QCheckBox *> boxes = dialog.findChildren<QCheckBox *>();
            for (QCheckBox *check : boxes) {
                // The dialog also has check boxes that belong to the company data, such as the
                // column baseImport. Their state does not come from the settings, so boxes whose
                // names begin with base or other are passed over.
                if (!check->objectName().startsWith(QLatin1String("base"))
                        && !check->objectName().startsWith(QLatin1String("other")))
                    QCOMPARE(check->isChecked(), check->objectName() == box);
            }
            child<QCheckBox>(&dialog, box.toLatin1().constData())->setChecked(false);
            dialog.accept();
        }
        // The key was on before the dialog opened, so reading it as off proves that OK wrote it.
        // The second dialog proves the other direction, from off to on.
        QCOMPARE(user.flag(key.toLatin1().constData()), false);

        {
            UserConfig dialog(m_window.get());
            child<QCheckBox>(&dialog, box.toLatin1().constData())->setChecked(true);
            dialog.accept();
        }
        QCOMPARE(user.flag(key.toLatin1().constData()), true);
    }

    void confirmingWritesEveryKey()
    {
        const bool printers = !QPrinterInfo::availablePrinterNames().isEmpty();
        {
            UserConfig dialog(m_window.get());
            // Armed although no question is expected: should one come up, it is answered and shows
            // in `asked` instead of blocking the run.
            ConfirmationAnswer answer(UserSaveConfirm::AllRecords, true);
            dialog.accept();
            // Nothing was edited, so save() writes the settings and returns before it creates the
            // question.
            QVERIFY(!answer.asked);
        }
        QStringList expected = {
            UserSettings::Name, UserSettings::Database, UserSettings::Module,
            UserSettings::Precision, UserSettings::Notifications, UserSettings::ScreenAlternative,
            UserSettings::WasteAlternative, UserSettings::DocumentsAlternative,
            UserSettings::OperationAlternative, UserSettings::WasteCardAlternative,
            UserSettings::WasteCardAlternativeStorage, UserSettings::RangeAlternative,
            UserSettings::CollectAlternative, UserSettings::RemoveInvoiceVat,
            UserSettings::Column1Alternative, UserSettings::Column2Alternative,
            UserSettings::Column3Alternative, UserSettings::Column4Alternative,
        };
        // The system's default printer is chosen when there is one.
        if (printers)
            expected.append(QLatin1String(UserSettings::Printer));
        // storedKeys() returns the keys folded, so the expected names go through the same fold,
        // and are sorted only after it, since folding may change their order.
        for (QString &key : expected)
            key = Settings::fold(key);
        expected.sort();
        QCOMPARE(storedKeys(), expected);
        QCOMPARE(stored(UserSettings::Name).toString(), QStringLiteral("Administrator"));
        QCOMPARE(stored(UserSettings::Database).toString(), QStringLiteral("databases/user_1.db"));
        QCOMPARE(stored(UserSettings::Precision).toInt(), 3);
        QCOMPARE(userRows(), 1);

        // A printer that is not installed is not chosen, and its setting stays.
        UserSettings(QStringLiteral("user_1")).setPrinter(QStringLiteral("Drukarka z biura"));
        {
            UserConfig dialog(m_window.get());
            QCOMPARE(child<QComboBox>(&dialog, "printers")->currentIndex(), -1);
            dialog.accept();
        }
        QCOMPARE(stored(UserSettings::Printer).toString(), QStringLiteral("Drukarka z biura"));
    }

    void confirmedEditAddsAVersion_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QList<int>>("expected");
        // Each table holds one record of every version and a second of the newest.
        QTest::newRow("new records only") << 3 << 0 << QList<int>{1, 2, 3, 3};
        // The edit adds version 4 to the three present, and every record moves to it, whatever
        // version it carried: 1, 2, 3, 3 becomes 4, 4, 4, 4.
        QTest::newRow("all records") << 3 << 1 << QList<int>{4, 4, 4, 4};
        // The version before the newest is 3, the greatest id other than 4, so only the two
        // records that carry 3 move.
        QTest::newRow("since the last change") << 3 << 2 << QList<int>{1, 2, 4, 4};
        // Both records carry version 1, the edit adds version 2, and the previous version is found
        // to be 1, so both move.
        QTest::newRow("one version, since the last change") << 1 << 2 << QList<int>{2, 2};
    }

    void confirmedEditAddsAVersion()
    {
        QFETCH(int, count);
        QFETCH(int, choice);
        QFETCH(QList<int>, expected);
        QVERIFY(addVersions(count));
        // Version 1 comes from the template and has no name, so with a single version the field
        // starts out empty.
        const QString before = count > 1 ? QStringLiteral("Firma %1").arg(count) : QString();
        {
            UserConfig dialog(m_window.get());
            auto *name = child<QLineEdit>(&dialog, "baseName");
            QCOMPARE(name->text(), before);
            // Filling the field leaves the cursor at its end, so the typed text is appended:
            // "Firma 3" becomes "Firma 3 SA".
            QTest::keyClicks(name, QStringLiteral(" SA"));
            ConfirmationAnswer answer(choice, true);
            dialog.accept();
            QVERIFY(answer.asked);
        }
        QCOMPARE(userRows(), count + 1);
        // Together with the row count this shows that the edit became one new row with the next
        // id. The dialog takes the row with the greatest id for the current one.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT max(id) FROM users")).toInt(), count + 1);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT baseName FROM users WHERE id=%1").arg(count + 1)).toString(),
                 before + QStringLiteral(" SA"));
        // The earlier versions are never changed.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT baseName FROM users WHERE id=%1").arg(count)).toString(), before);
        for (const QString &table : RegisterTables)
            QCOMPARE(versions(table), expected);
    }

    // User data whose read stopped half-way are shown neither as none nor
    // as their earlier version: the dialog tells it, the fields cannot be
    // changed, and confirming writes nothing.
    void userDataReadInPartAreNotShown()
    {
        QVERIFY(addVersions(3));
        // Both counters are globals of this file, so they are set to a known state before the hook
        // starts to use them.
        usersSteps = 0;
        usersStopAt = 0;
        // The handler is given the connection it looks into (kept by the test's database).
        const QSqlDatabase database = QSqlDatabase::database();
        // The shared_ptr has an empty owner and only carries the raw connection, so it never
        // deletes it. The hook is declared after `database` and is therefore destroyed before it.
        const ConnectionHook usersRead(database, 1, stopTheUsersRead,
                                       std::shared_ptr<void>(std::shared_ptr<void>(), SqliteHandle::of(database)));
        {
            // The first dialog reads undisturbed: it shows the newest version without a message,
            // and the handler counts the steps that this takes.
            MessageAnswers answers;
            UserConfig dialog(m_window.get());
            QCOMPARE(child<QLineEdit>(&dialog, "baseName")->text(), QStringLiteral("Firma 3"));
            QCOMPARE(answers.asked().size(), 0);
        }
        const int whole = usersSteps;
        // Shows that the handler recognised the read at all. It also keeps half of the number
        // above 0, which would mean "do not stop".
        QVERIFY2(whole > 10, qPrintable(QString::number(whole)));
        // Counted before the stop is set, since userRows() is itself a SELECT over `users` and
        // would be interrupted as well.
        const int rows = userRows();
        usersStopAt = whole / 2;
        // An expected message that never arrives fails the test in QtTest, so this line also
        // proves that the read was interrupted and logged.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("interrupted")));
        {
            MessageAnswers answers;
            UserConfig dialog(m_window.get());
            QCOMPARE(answers.asked().size(), 1);
            QVERIFY2(answers.texts().first().startsWith(
                             QStringLiteral("Nie udało się odczytać danych użytkownika programu z bazy danych.")),
                     qPrintable(answers.texts().first()));
            auto *name = child<QLineEdit>(&dialog, "baseName");
            QCOMPARE(name->text(), QString());
            QVERIFY(!name->isEnabled());
            // Lifted before OK, so that SQLite would accept a write again. That no row is added
            // must then be due to the dialog itself and not to the hook.
            usersStopAt = 0;
            dialog.accept();
        }
        QCOMPARE(userRows(), rows);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT baseName FROM users WHERE id=3")).toString(),
                 QStringLiteral("Firma 3"));
    }

    // A new version holds what the user changed and, in every other column,
    // what the version shown holds: NULL stays NULL, a stored line feed
    // stays, a field typed into and put back is no change.
    void aNewVersionKeepsWhatNobodyChanged()
    {
        ControlCharacterFilter::install();
        // The values are ones that a form can easily spoil: NULL may turn into an empty text, the
        // line feed may be lost in a one-line field, and 0.1 + 0.2 is not the same double as 0.3.
        QVERIFY(TestDatabase::run({ "UPDATE users SET baseName='Firma', baseStreet='ul. Długa\n5', "
                                    "baseCity=NULL, baseImport=NULL, prtrProductionWeight=0.1 + 0.2 WHERE id=1" }));
        {
            UserConfig dialog(m_window.get());
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            auto *street = child<QLineEdit>(&dialog, "baseStreet");
            // Keys go through the real focus here, hence the shown window. Backspace removes the 5
            // at the end and the next key puts it back, so the text is edited but ends up as it
            // was.
            street->setFocus();
            QTest::keyClick(street, Qt::Key_End);
            QTest::keyClick(street, Qt::Key_Backspace);
            QTest::keyClick(street, Qt::Key_5);
            QTest::keyClicks(child<QLineEdit>(&dialog, "baseName"), QStringLiteral(" SA"));
            ConfirmationAnswer answer(UserSaveConfirm::NewRecordsOnly, true);
            dialog.accept();
            QVERIFY(answer.asked);
        }
        QCOMPARE(userRows(), 2);
        // Joins all columns of a version except id and baseName into one text, so that two
        // versions can be compared at once. The names come from the table itself, so a column
        // added later is covered too. quote() keeps NULL apart from an empty text, and without it
        // a single NULL would turn the whole joined text into NULL.
        const auto row = [](int id) {
            QStringList columns;
            QSqlQuery info(QStringLiteral("PRAGMA table_info(users)"));
            while (info.next()) {
                const QString column = info.value(1).toString();
                if (column != QLatin1String("id") && column != QLatin1String("baseName"))
                    columns.append(QStringLiteral("quote(`%1`)").arg(column));
            }
            return TestDatabase::rows(QStringLiteral("SELECT %1 FROM users WHERE id=%2")
                                              .arg(columns.join(QStringLiteral("||'|'||")))
                                              .arg(id));
        };
        QCOMPARE(row(2), row(1));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT baseName FROM users WHERE id=2")).toString(),
                 QStringLiteral("Firma SA"));
        // Compared within SQLite as numbers, so a value that took the way through a rounded text
        // and came back as 0.3 gives 0 here.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT prtrProductionWeight = 0.1 + 0.2 FROM users "
                                                     "WHERE id=2")).toInt(), 1);
    }

    // Every one-line field of the dialog takes a control character and the
    // line and paragraph separators as a space, as the program's are.
    void oneLineFieldsTakeNoControlCharacters()
    {
        ControlCharacterFilter::install();
        UserConfig dialog(m_window.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        int fields = 0;
        for (QLineEdit *line : dialog.findChildren<QLineEdit *>()) {
            // These fields do not take free text: some cannot be edited, a mask admits only what
            // it allows, and the line inside a spin box accepts only its number.
            if (!line->isEnabled() || line->isReadOnly() || !line->inputMask().isEmpty()
                || qobject_cast<QAbstractSpinBox *>(line->parentWidget()))
                continue;
            // Moves the cursor to the end without selecting, so the insert follows the text
            // already there and does not replace it. This is why only the end of the text is
            // compared.
            line->end(false);
            line->insert(QStringLiteral("a\u007Fb\u0085c\u2028d\u2029e\u009Bf"));
            QVERIFY2(line->text().endsWith(QStringLiteral("a b c d e f")),
                     qPrintable(line->objectName() + QLatin1Char(' ') + line->text()));
            ++fields;
        }
        // Guards against a loop that skipped nearly everything and so checked nothing.
        QVERIFY(fields > 20);
        dialog.reject();
    }

    void emptyUserTableGetsItsFirstVersion()
    {
        QVERIFY(TestDatabase::run({"DELETE FROM users"}));
        {
            UserConfig dialog(m_window.get());
            auto *name = child<QLineEdit>(&dialog, "baseName");
            QVERIFY(name->text().isEmpty());
            // Nothing to show, but the fields can be filled in.
            QVERIFY(name->isEnabled());
            QTest::keyClicks(name, QStringLiteral("Nowa firma"));
            // There is no earlier version here: MAX(id) over the other rows is NULL and reads as
            // 0. The records are then looked for with user_id=0, and finding none is not a
            // failure, so the first version is still stored.
            ConfirmationAnswer answer(UserSaveConfirm::SinceLastChange, true);
            dialog.accept();
            QVERIFY(answer.asked);
        }
        QCOMPARE(userRows(), 1);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT baseName FROM users")).toString(), QStringLiteral("Nowa firma"));
    }

    void answeringNoKeepsTheUserData()
    {
        QVERIFY(addVersions(3));
        {
            UserConfig dialog(m_window.get());
            QTest::keyClicks(child<QLineEdit>(&dialog, "baseName"), QStringLiteral(" SA"));
            child<QSpinBox>(&dialog, "precision")->setValue(5);
            // The choice is set although the answer is no: save() returns on a rejected question
            // without reading it, so AllRecords must have no effect on the register tables.
            ConfirmationAnswer answer(UserSaveConfirm::AllRecords, false);
            dialog.accept();
            QVERIFY(answer.asked);
        }
        QCOMPARE(userRows(), 3);
        for (const QString &table : RegisterTables)
            QCOMPARE(versions(table), QList<int>({1, 2, 3, 3}));
        // The settings were written before the question.
        QCOMPARE(stored(UserSettings::Precision).toInt(), 5);
    }

    // OK with a number field that holds no plain number keeps the dialog
    // open, names the field and writes nothing.
    void impossibleNumberKeepsTheDialogOpen()
    {
        MessageAnswers answers;
        UserConfig dialog(m_window.get());
        auto *weight = child<NumberEdit>(&dialog, "prtrProductionWeight");
        weight->setText(QStringLiteral("1e5"));
        // setText() does not emit textEdited, so the signal is sent by hand to make the change
        // count as typed by the user.
        emit weight->textEdited(weight->text());
        ConfirmationAnswer answer(UserSaveConfirm::AllRecords, true);
        // The button has to be clicked here. The fields are checked in the slot of the button box,
        // and calling dialog.accept() would go past that check straight to save().
        child<QDialogButtonBox>(&dialog, "buttons")->button(QDialogButtonBox::Ok)->click();
        // Rejected is also the result of a dialog that has not been closed yet, so this says that
        // OK did not accept it.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!answer.asked);
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY2(answers.texts().first().contains(QStringLiteral("„1e5”")),
                 qPrintable(answers.texts().first()));
        QCOMPARE(userRows(), 1);
        QCOMPARE(weight->text(), QStringLiteral("1e5"));
    }

    // The settings' number fields read a text as every number field of
    // the program does (TypedNumbers): a number a field takes is stored
    // exactly; any other text keeps the dialog open with one "Uwaga" naming
    // the field, the text and every number it may be, and writes nothing.
    void numbersReadAsInEveryField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("readings");
        for (const TypedNumber &row : typedNumbers())
            QTest::newRow(qPrintable(QLatin1Char('"') + row.typed + QLatin1Char('"')))
                    << row.typed << row.number << row.readings;
        QTest::newRow("a whole number of decimal places") << QStringLiteral("2") << QStringLiteral("2")
                                                          << QStringList();
    }
    void numbersReadAsInEveryField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, number);
        QFETCH(QStringList, readings);
        // The ranges have to agree with the form and the dialog: the weight takes fractions, the
        // number of installations only whole numbers, and the precision a whole number from 0 to
        // 5.
        const struct
        {
            const char *field;
            bool integer;
            double minimum;
            double maximum;
        } fields[] = {
            { "prtrProductionWeight", false, 0, NumberEdit::Limit },
            { "prtrInstallationsCount", true, 0, NumberEdit::Limit },
            { "precision", true, 0, 5 },
        };
        // Each field gets its own dialog on the same database. An earlier pass may have added a
        // version or stored a precision, so both starting values are read afresh each time.
        for (const auto &kind : fields) {
            const QString name = QLatin1String(kind.field);
            const int before = userRows();
            const QVariant precision = stored(UserSettings::Precision);
            MessageAnswers answers;
            UserConfig dialog(m_window.get());
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            auto *field = child<QWidget>(&dialog, kind.field);
            // A NumberEdit is a line edit itself, while the spin box of the precision contains
            // one. The text is selected and compared through the line, the keys go to the field.
            auto *line = qobject_cast<QLineEdit *>(field) ? qobject_cast<QLineEdit *>(field)
                                                          : field->findChild<QLineEdit *>();
            QVERIFY(line);
            field->setFocus();
            // The selection makes the typed text replace what the field held, so the field holds
            // just the text of this row.
            line->selectAll();
            QTest::keyClicks(field, typed);
            ConfirmationAnswer answer(UserSaveConfirm::NewRecordsOnly, true);
            child<QDialogButtonBox>(&dialog, "buttons")->button(QDialogButtonBox::Ok)->click();
            // An empty number means that the text cannot be read as one. A readable number may
            // still be refused by one field and taken by another: 7 lies within the limits of the
            // weight, but above the 5 of the precision.
            if (!number.isEmpty() && fieldTakes(number, kind.integer, -1, kind.minimum, kind.maximum)) {
                QVERIFY2(answers.asked().isEmpty(), qPrintable(name + QLatin1Char(' ') + answers.texts().join(' ')));
                QCOMPARE(dialog.result(), int(QDialog::Accepted));
                // The precision is a setting and not a column of `users`, so it is looked up in
                // the store, while the other two fields each add a version.
                if (name == QLatin1String("precision")) {
                    QCOMPARE(stored(UserSettings::Precision).toInt(), number.toInt());
                } else {
                    QCOMPARE(userRows(), before + 1);
                    QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT %1 FROM users ORDER BY id DESC LIMIT 1")
                                                          .arg(name)).toDouble(),
                             number.toDouble());
                }
                continue;
            }
            QVERIFY2(dialog.isVisible(), qPrintable(name));
            // The refusal comes before accept(), so the question about the user data must not
            // appear either.
            QVERIFY(!answer.asked);
            QCOMPARE(answers.asked().size(), 1);
            const QString told = answers.texts().first();
            QVERIFY2(namesTheReadings(told, typed, readings), qPrintable(name + QLatin1Char(' ') + told));
            // The refused text stays as it was typed, so the user can correct it.
            QCOMPARE(line->text(), typed);
            QCOMPARE(userRows(), before);
            QCOMPARE(stored(UserSettings::Precision), precision);
            dialog.reject();
        }
    }

    // A user whose name or database the store lost (another program wiped
    // it) shows both empty; OK then keeps the dialog open and writes none.
    void anEmptyNameOrDatabaseIsRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::newRow("name") << "username" << "Nazwa użytkownika";
        QTest::newRow("database") << "fileName" << "Plik";
    }

    void anEmptyNameOrDatabaseIsRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, caption);
        const QStringList before = storedKeys();
        MessageAnswers answers;
        UserConfig dialog(m_window.get());
        child<QLineEdit>(&dialog, qPrintable(field))->clear();
        // A second change that is valid by itself: it must not be saved either while the name or
        // the file is empty.
        child<QSpinBox>(&dialog, "precision")->setValue(5);
        child<QDialogButtonBox>(&dialog, "buttons")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QVERIFY2(answers.texts().first().contains(QStringLiteral("„%1”").arg(caption)),
                 qPrintable(answers.texts().first()));
        // A write would have added keys, the precision among them, so an unchanged list shows that
        // writeSettings() did not run.
        QCOMPARE(storedKeys(), before);
        QCOMPARE(stored(UserSettings::Name).toString(), QStringLiteral("Administrator"));
        QCOMPARE(stored(UserSettings::Database).toString(), QStringLiteral("databases/user_1.db"));
    }

    // The company's identifiers typed in the wrong form are questioned,
    // "Nie" keeping the dialog open; a valid one, or one left as it was,
    // is saved without a word.
    void companyIdentifiersOfTheWrongFormAreQuestioned_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("question");
        QTest::newRow("nip") << "baseNip" << "12-34" << "NIP „12-34” nie ma postaci numeru NIP";
        QTest::newRow("regon") << "baseRegon" << "1" << "REGON „1” nie ma postaci numeru REGON";
        // Another field of the form is captioned "Kod" too.
        QTest::newRow("postal code") << "baseCode" << "ABCDE"
                                     << "Kod „ABCDE” w zakładce „Podstawowe dane” nie ma postaci kodu pocztowego";
        QTest::newRow("account") << "baseBankNumber" << "12 3456" << "„12 3456” nie ma postaci numeru rachunku";
        QTest::newRow("valid nip") << "baseNip" << "526-104-08-28" << "";
        QTest::newRow("valid account") << "baseBankNumber" << "PL61 1090 1014 0000 0712 1981 2874" << "";
        // The dialog sets no identifier rule on this field, so a text of any form is saved without
        // a question.
        QTest::newRow("the EU number is free") << "baseNipEu" << "XY12" << "";
    }

    void companyIdentifiersOfTheWrongFormAreQuestioned()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, question);
        // Each question gets the answer No, which has to leave the dialog open with the text
        // untouched.
        MessageAnswers answers(QMessageBox::No);
        UserConfig dialog(m_window.get());
        auto *line = child<QLineEdit>(&dialog, qPrintable(field));
        line->selectAll();
        QTest::keyClicks(line, typed);
        ConfirmationAnswer answer(UserSaveConfirm::AllRecords, true);
        child<QDialogButtonBox>(&dialog, "buttons")->button(QDialogButtonBox::Ok)->click();
        // Lets anything that the click has queued run before the result is checked.
        QCoreApplication::processEvents();
        // An empty question marks a text that is to be accepted: no message may appear and the
        // dialog has to close with OK.
        if (question.isEmpty()) {
            QVERIFY2(answers.asked().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            return;
        }
        QCOMPARE(answers.asked().size(), 1);
        // The Enter key must not save a doubtful number by accident, so No is the button it would
        // press.
        QCOMPARE(answers.asked().first().defaultButton, QMessageBox::No);
        QVERIFY2(answers.texts().first().contains(question)
                         && answers.texts().first().endsWith(QStringLiteral("Zapisać mimo to?")),
                 qPrintable(answers.texts().first()));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(userRows(), 1);
        QCOMPARE(line->text(), typed);
    }

    // A company ends after it started; the end is left empty while it goes on.
    void companyEndsAfterItStarts_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("refused");
        QTest::newRow("ended before it started") << "2025-06-01" << "2020-01-01" << true;
        // The same day is allowed: only an end earlier than the start is refused.
        QTest::newRow("ended the day it started") << "2025-06-01" << "2025-06-01" << false;
        QTest::newRow("goes on") << "2025-06-01" << "" << false;
    }

    void companyEndsAfterItStarts()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, refused);
        MessageAnswers answers;
        UserConfig dialog(m_window.get());
        // Both dates are replaced as a user would do it: everything is selected, then typed over.
        // For an empty date there is nothing to type, so Delete clears the selection.
        for (const auto &[name, text] : { std::pair{ "baseDateFrom", from }, std::pair{ "baseDateTo", to } }) {
            QLineEdit *line = child<DateEdit>(&dialog, name)->findChild<QLineEdit *>();
            line->selectAll();
            if (text.isEmpty())
                QTest::keyClick(line, Qt::Key_Delete);
            else
                QTest::keyClicks(line, text);
        }
        ConfirmationAnswer answer(UserSaveConfirm::NewRecordsOnly, true);
        child<QDialogButtonBox>(&dialog, "buttons")->button(QDialogButtonBox::Ok)->click();
        QCoreApplication::processEvents();
        QCOMPARE(dialog.result(), int(refused ? QDialog::Rejected : QDialog::Accepted));
        QCOMPARE(answers.asked().size(), refused ? 1 : 0);
        if (refused) {
            QVERIFY2(answers.texts().first().contains(
                             QStringLiteral("„Data zakończenia prowadzenia działalności (jeśli dotyczy)”"))
                             && answers.texts().first().contains(QStringLiteral("„Data rozpoczęcia działalności”")),
                     qPrintable(answers.texts().first()));
            QCOMPARE(userRows(), 1);
        }
    }

    void cancelWritesNothing()
    {
        QVERIFY(addVersions(3));
        // Stored, but not yet taken over by the process.
        UserSettings(QStringLiteral("user_1")).setPrecision(4);
        QCOMPARE(Session::instance().precision(), 3);
        {
            UserConfig dialog(m_window.get());
            // One change of each kind, to the company data, to a number setting and to a switch,
            // so that Cancel is tested against all the paths that save() writes.
            QTest::keyClicks(child<QLineEdit>(&dialog, "baseName"), QStringLiteral(" SA"));
            child<QSpinBox>(&dialog, "precision")->setValue(5);
            child<QCheckBox>(&dialog, "screenAlternative")->setChecked(true);
            ConfirmationAnswer answer(UserSaveConfirm::AllRecords, true);
            dialog.reject();
            // Gives the waiting timer its turn. Without a pass through the event loop `asked`
            // could be false only because the timer had never fired.
            QCoreApplication::processEvents();
            QVERIFY(!answer.asked);
        }
        QCOMPARE(userRows(), 3);
        // The keys are those present before the dialog opened; the precision is there only because
        // this test stored it. One call of writeSettings() would have added the switches as well.
        QCOMPARE(storedKeys(), QStringList({"database", "name", "precision"}));
        QCOMPARE(stored(UserSettings::Precision).toInt(), 4);
        // Closing the dialog let the process take over the stored settings.
        QCOMPARE(Session::instance().precision(), 4);
    }

    void failedMoveChangesNothing()
    {
        QVERIFY(addVersions(3));
        // `electronics` is the last table that reassignUserData() updates, so the new version and
        // the moves in the other two tables are already made when this one fails. ABORT undoes
        // only the failing statement; the rest depends on the rollback in storeUserData().
        QVERIFY(TestDatabase::run({"CREATE TRIGGER t__locked BEFORE UPDATE ON electronics "
                     "BEGIN SELECT RAISE(ABORT, 'zablokowane'); END"}));
        MessageAnswers answers;
        {
            UserConfig dialog(m_window.get());
            QTest::keyClicks(child<QLineEdit>(&dialog, "baseName"), QStringLiteral(" SA"));
            ConfirmationAnswer answer(UserSaveConfirm::AllRecords, true);
            dialog.accept();
            QVERIFY(answer.asked);
        }
        // The new version and the moves before the failing one are undone.
        QCOMPARE(userRows(), 3);
        for (const QString &table : RegisterTables)
            QCOMPARE(versions(table), QList<int>({1, 2, 3, 3}));
        // Exactly one message, although a row was inserted and two tables were updated before the
        // failure.
        QCOMPARE(answers.texts(), QStringList({"Nie udało się zapisać danych użytkownika programu. "
                                               "Dane w bazie danych nie zostały zmienione."}));
    }

    void houseAndFlatNumbers_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("column");
        // The place of business numbers them the other way round.
        QTest::newRow("place, house") << "tab_4" << "Nr domu:" << "placeLocaleNumberB";
        QTest::newRow("place, flat") << "tab_4" << "Nr lokalu:" << "placeLocaleNumberA";
        QTest::newRow("seat, house") << "tab" << "Nr domu:" << "baseLocaleNumberA";
        QTest::newRow("seat, flat") << "tab" << "Nr lokalu:" << "baseLocaleNumberB";
    }

    void houseAndFlatNumbers()
    {
        QFETCH(QString, tab);
        QFETCH(QString, label);
        QFETCH(QString, column);
        {
            UserConfig dialog(m_window.get());
            QWidget *field = nullptr;
            // Searched within one tab, because the same captions stand on both tabs.
            const QList<QLabel *> labels = child<QWidget>(&dialog, tab.toLatin1().constData())
                                                   ->findChildren<QLabel *>();
            for (QLabel *candidate : labels) {
                if (candidate->text() == label)
                    field = candidate->buddy();
            }
            QVERIFY(field);
            QCOMPARE(field->objectName(), column);
            QTest::keyClicks(field, QStringLiteral("12a"));
            ConfirmationAnswer answer(UserSaveConfirm::NewRecordsOnly, true);
            dialog.accept();
            QVERIFY(answer.asked);
        }
        // The template holds version 1 only, so the edit is stored under id 2.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT %1 FROM users WHERE id=2").arg(column)).toString(),
                 QStringLiteral("12a"));
    }

    void newRecordsTakeTheNewestVersion()
    {
        QVERIFY(addVersions(2));
        QVERIFY(TestDatabase::run({"CREATE TABLE register_records (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
                     "user_id INTEGER)",
                     "INSERT INTO register_records (name, user_id) VALUES ('dawny', 2)"}));
        {
            UserConfig dialog(m_window.get());
            QTest::keyClicks(child<QLineEdit>(&dialog, "baseName"), QStringLiteral(" SA"));
            ConfirmationAnswer answer(UserSaveConfirm::NewRecordsOnly, true);
            // Adds version 3 to the two present. The choice leaves existing records alone, so
            // 'dawny' has to keep version 2.
            dialog.accept();
        }
        RegisterRecords editor;
        settle();
        editor.newButton()->click();
        settle();
        // Nothing was typed into the new record, so it is the one without a name. Its user_id
        // comes from defaultValues(), which found 3 as the greatest id.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT user_id FROM register_records WHERE name IS NULL")).toInt(), 3);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT user_id FROM register_records WHERE name='dawny'")).toInt(), 2);
    }

    void unsavedFlagSurvivesTheDialog_data()
    {
        QTest::addColumn<bool>("pageEdited");
        QTest::addColumn<bool>("editedInDialog");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("page edited, OK") << true << false << true;
        QTest::newRow("page edited, Cancel") << true << false << false;
        QTest::newRow("page edited, place saved in the dialog") << true << true << true;
        // The flag has to end as it was before the dialog in both directions: an edit left behind
        // in the dialog must not mark a clean page as unsaved.
        QTest::newRow("page clean, place left unsaved in the dialog") << false << true << false;
    }

    void unsavedFlagSurvivesTheDialog()
    {
        QFETCH(bool, pageEdited);
        QFETCH(bool, editedInDialog);
        QFETCH(bool, confirmed);
        Session::instance().setUnsavedChanges(pageEdited);
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<UserConfig *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = true;
            // The places editor sets and clears the flag for its own records.
            if (editedInDialog)
                Session::instance().setUnsavedChanges(!pageEdited);
            if (confirmed)
                dialog->accept();
            else
                dialog->reject();
        });
        // Goes through the menu action, so the window itself creates, runs and destroys the
        // dialog. trigger() returns after that, and only then has the destructor restored the
        // flag.
        child<QAction>(m_window.get(), "actionUserConfig")->trigger();
        QVERIFY(shown);
        QCOMPARE(Session::instance().unsavedChanges(), pageEdited);
    }

    void menuEntriesOpenTheirDialogs_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Ustawienia") << "actionUserConfig" << "UserConfig";
        QTest::newRow("Informacja") << "actionInfo" << "Info";
        QTest::newRow("Licencja") << "actionLicencja" << "Licencja";
        QTest::newRow("Urzędy Marszałkowskie") << "actionUm" << "Um";
        QTest::newRow("Opcje") << "actionConfig" << "Config";
    }

    void menuEntriesOpenTheirDialogs()
    {
        QFETCH(QString, action);
        QFETCH(QString, dialog);
        QString shown;
        QWidget *parent = nullptr;
        QTimer::singleShot(0, [&] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!modal)
                return;
            shown = modal->objectName();
            // The pointer is kept only to be compared after the dialog has closed; it is the
            // window of the test, which is still alive then.
            parent = modal->parentWidget();
            modal->reject();
        });
        child<QAction>(m_window.get(), action.toLatin1().constData())->trigger();
        QCOMPARE(shown, dialog);
        QCOMPARE(parent, m_window.get());
        // The dialog is gone once it is closed.
        QVERIFY(!m_window->findChild<QDialog *>(dialog));
    }

    // Under the rule the program sets for every dialog (DialogOpening), each
    // dialog of the menus opens within the screen (the test screen is 800 px
    // wide), at least at its form's size where the screen has the room, with
    // the focus in its form; and every control of every page and tab shows
    // whole within the dialog's width, reached by scrolling down at most.
    // Last: the rule stays for the rest of the program.
    void menuDialogsOpenFitted_data()
    {
        // Runs through the same menu entries. The column "dialog" is filled as well, though the
        // test does not fetch it.
        menuEntriesOpenTheirDialogs_data();
    }

    void menuDialogsOpenFitted()
    {
        QFETCH(QString, action);
        DialogOpening::installEverywhere();
        QStringList problems;
        const OpenedDialog::Outcome outcome = OpenedDialog::run(
                [&] { child<QAction>(m_window.get(), action.toLatin1().constData())->trigger(); },
                [&](QDialog *dialog) {
                    // Measured while the dialog is open, since its size, position and focus exist
                    // only then; the verdict is given after it has closed.
                    problems = WidgetFit::dialogOpeningProblems(dialog);
                    problems += problemsOnEveryPage(dialog);
                });
        QCOMPARE(outcome, OpenedDialog::Closed);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The question the settings ask when the user data changed opens under
    // the same rule as the menus' dialogs.
    void saveConfirmationOpensFitted()
    {
        DialogOpening::installEverywhere();
        UserSaveConfirm confirm(m_window.get());
        QStringList problems;
        const OpenedDialog::Outcome outcome = OpenedDialog::run([&] { confirm.exec(); }, [&](QDialog *dialog) {
            // On a failure QCOMPARE leaves only this lambda and not the test function, but the
            // test is still marked as failed.
            QCOMPARE(dialog, &confirm);
            problems = WidgetFit::dialogOpeningProblems(dialog);
            problems += problemsOnEveryPage(dialog);
        });
        QCOMPARE(outcome, OpenedDialog::Closed);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

private:
    // WidgetFit::problemsOnEveryTab() on every page of the dialog's page
    // stacks (those a list or the like switches, not a tab widget's own),
    // each line headed by the page's number; the pages are left as found.
    static QStringList problemsOnEveryPage(QDialog *dialog)
    {
        // Covers the page that is already showing, so the loop below passes over it and reports
        // nothing twice.
        QStringList found = WidgetFit::problemsOnEveryTab(dialog);
        const QList<QStackedWidget *> stacks = dialog->findChildren<QStackedWidget *>();
        for (QStackedWidget *stack : stacks) {
            // The stack inside a tab widget is already covered by problemsOnEveryTab(), and a
            // stack hidden in the dialog cannot be measured.
            if (qobject_cast<QTabWidget *>(stack->parentWidget()) || !stack->isVisibleTo(dialog))
                continue;
            const int shown = stack->currentIndex();
            for (int page = 0; page < stack->count(); ++page) {
                if (page == shown)
                    continue;
                stack->setCurrentIndex(page);
                // The page just switched to has to be laid out before its controls are measured.
                settle();
                for (const QString &line : WidgetFit::problemsOnEveryTab(dialog))
                    found.append(QStringLiteral("%1 page %2: %3").arg(stack->objectName()).arg(page + 1).arg(line));
            }
            stack->setCurrentIndex(shown);
            settle();
        }
        return found;
    }

    QTemporaryDir m_data;
    QTemporaryDir m_program;
    QTemporaryDir m_upgraded;
    // Declared last, so if a window were still alive at the end it would be destroyed before the
    // directories are deleted.
    std::unique_ptr<MainWindow> m_window;
};

VESTRANO_TEST_MAIN(tst_UserConfig)
#include "tst_userconfig.moc"
