/*
 * Drives the wizard and the chooser as a user would, then checks the settings store, the files
 * under "databases" and "backup", and the session rather than the widgets alone. Every test starts
 * from the installation that init() resets, which is why the first user made is expected to be
 * "user_1". Modal questions would block a test, so their answers are arranged beforehand:
 * answerNameWith() for the name dialog and a MessageAnswers object for message boxes, whose texts
 * it also records. Tests of dated copies fix the day first, so the file names can be written out.
 */
#include "users/FirstRun.h"
#include "users/Users.h"

#include "BackupCopy.h"
#include "FixedToday.h"
#include "MessageAnswers.h"
#include "Session.h"
#include "Settings.h"
#include "UserSettings.h"

#include "Installation.h"
#include "StoppedDatabase.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

// Reads the keys straight from the store with a fresh Settings, so a test sees what was really
// written and not what the combo shows.
QStringList userKeys()
{
    Settings settings;
    settings.beginGroup(QStringLiteral("users"));
    return settings.childGroups();
}

// Answers the next name question of the chooser with the text, or cancels it
// when the text is null.
void answerNameWith(const QString &name)
{
    // QInputDialog::getText() blocks in an event loop of its own. The timer has to be set before
    // addUser() is called and fires inside that loop, once the dialog is open; one call answers
    // one question.
    QTimer::singleShot(0, [name] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            auto *input = qobject_cast<QInputDialog *>(window);
            // The top-level widgets include the chooser and possibly hidden windows, so only a
            // visible input dialog is answered.
            if (!input || !input->isVisible())
                continue;
            QCOMPARE(input->windowTitle(), QStringLiteral("Nowy użytkownik"));
            QCOMPARE(input->labelText(), QStringLiteral("Nazwa:"));
            // Null and empty differ here: QString() cancels the dialog, while QString("") accepts
            // it with an empty name.
            if (name.isNull()) {
                input->reject();
            } else {
                input->setTextValue(name);
                input->accept();
            }
        }
    });
}

} // namespace

// The tests share one temporary directory and nothing else of their own; whatever one leaves in it
// is dealt with by the reset before the next.
class tst_Users : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so rows do not
    // see one another's users or copies.
    void init()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(Installation::reset(m_data.path()));
    }

    void wizardFinishCreatesAdministrator()
    {
        // show() puts the wizard on its first page; next() is needed to reach the last page, where
        // Finish ends it with Accepted and save() runs from the finished signal.
        FirstRun wizard;
        wizard.show();
        wizard.next();
        wizard.button(QWizard::FinishButton)->click();

        QCOMPARE(wizard.result(), int(QDialog::Accepted));
        QCOMPARE(userKeys(), QStringList{ QStringLiteral("user_1") });
        QCOMPARE(UserSettings(QStringLiteral("user_1")).name(), QStringLiteral("Administrator"));
        QVERIFY(QFile::exists(QStringLiteral("databases/user_1.db")));
        QCOMPARE(Session::instance().user(), QStringLiteral("user_1"));

        // The chooser that follows lists it, current and ready for OK.
        Users chooser;
        // Widgets are found by the object names given in the form, so renaming "users" there makes
        // this lookup return null.
        auto *users = chooser.findChild<QComboBox *>(QStringLiteral("users"));
        QCOMPARE(users->currentText(), QStringLiteral("Administrator"));
        QVERIFY(chooser.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
    }

    // The finished signal comes with Rejected here: save() still runs but skips creation, leaving
    // no key, no database file and no current user.
    void wizardCancelCreatesNothing()
    {
        FirstRun wizard;
        wizard.show();
        wizard.button(QWizard::CancelButton)->click();

        QCOMPARE(wizard.result(), int(QDialog::Rejected));
        QVERIFY(userKeys().isEmpty());
        QVERIFY(QDir(QStringLiteral("databases")).isEmpty());
        QVERIFY(Session::instance().user().isEmpty());
    }

    void wizardFinishWithAUserAlreadyThereAddsNone()
    {
        // The backup program may have written users while the wizard was open.
        UserSettings(QStringLiteral("user_1")).setName(QStringLiteral("Zaimportowany"));
        // The store is read only when the wizard finishes, so a user written before it opens takes
        // the same branch as one written while it is open. Setting a name is enough to make the
        // group "user_1" that childGroups() reports.
        FirstRun wizard;
        wizard.show();
        wizard.next();
        wizard.button(QWizard::FinishButton)->click();
        QCOMPARE(userKeys(), QStringList{ QStringLiteral("user_1") });
        QCOMPARE(UserSettings(QStringLiteral("user_1")).name(), QStringLiteral("Zaimportowany"));
    }

    // Checks the pairing of text and item data: the key stored with an entry must belong to the
    // name shown, since OK and removal act on the key alone. The first entry is current without
    // any selection being made.
    void chooserListsUsersByKey()
    {
        const QString first = Session::instance().addUser(QStringLiteral("Administrator"));
        const QString second = Session::instance().addUser(QStringLiteral("Księgowość"));
        QCOMPARE(second, QStringLiteral("user_2"));

        Users chooser;
        auto *users = chooser.findChild<QComboBox *>(QStringLiteral("users"));
        QCOMPARE(users->count(), 2);
        QCOMPARE(users->itemText(0), QStringLiteral("Administrator"));
        QCOMPARE(users->itemData(0).toString(), first);
        QCOMPARE(users->itemText(1), QStringLiteral("Księgowość"));
        QCOMPARE(users->currentIndex(), 0);
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Vestrano - Logowanie"));
    }

    void addUserAppendsAndSelects()
    {
        Session::instance().addUser(QStringLiteral("Administrator"));
        Users chooser;
        auto *users = chooser.findChild<QComboBox *>(QStringLiteral("users"));

        // Cancelling the name question adds nobody.
        answerNameWith(QString());
        chooser.addUser();
        QCOMPARE(users->count(), 1);

        // The outer blanks are deliberate input: the name is trimmed only to see whether it is
        // blank, and must reach both combo and store unchanged.
        answerNameWith(QStringLiteral(" Magazyn 2 "));
        chooser.addUser();
        QCOMPARE(users->count(), 2);
        // Two entries now, so the one just appended is at 2 - 1 = 1.
        QCOMPARE(users->currentIndex(), 1);
        QCOMPARE(users->currentText(), QStringLiteral(" Magazyn 2 "));
        QCOMPARE(users->currentData().toString(), QStringLiteral("user_2"));
        QCOMPARE(UserSettings(QStringLiteral("user_2")).name(), QStringLiteral(" Magazyn 2 "));
        QCOMPARE(UserSettings(QStringLiteral("user_2")).database(),
                 QStringLiteral("databases/user_2.db"));
        QVERIFY(QFile::exists(QStringLiteral("databases/user_2.db")));

        // OK makes the new user current.
        chooser.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        QCOMPARE(Session::instance().user(), QStringLiteral("user_2"));
    }

    // Each of these names trims to nothing. The first is empty but not null, so answerNameWith()
    // accepts the dialog with it instead of cancelling.
    void addUserWithoutANameSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString("");
        QTest::newRow("blanks") << QString("   ");
        QTest::newRow("a tab") << QString("\t");
    }

    void addUserWithoutANameSaysWhy()
    {
        QFETCH(QString, name);
        Session::instance().addUser(QStringLiteral("Administrator"));
        Users chooser;
        MessageAnswers answers;
        answerNameWith(name);
        chooser.addUser();
        // Exactly one message: the explanation. The name dialog is not counted, as it is a
        // QInputDialog answered by the timer.
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY2(answers.asked().first().text.startsWith(QStringLiteral("Nie dodano użytkownika: "
                                                                        "jego nazwa nie może być pusta.")),
                 qPrintable(answers.asked().first().text));
        QCOMPARE(chooser.findChild<QComboBox *>(QStringLiteral("users"))->count(), 1);
        QCOMPARE(userKeys(), QStringList{ QStringLiteral("user_1") });

        // A cancelled question is no mistake: nothing to tell.
        answerNameWith(QString());
        chooser.addUser();
        // The same object has been recording since before the first attempt, so a count still at 1
        // shows that cancelling added no message.
        QCOMPARE(answers.asked().size(), 1);
    }

    void addUserThatCannotWriteItsDatabase()
    {
        Session::instance().addUser(QStringLiteral("Administrator"));
        Users chooser;
        // Without its folder the new database file cannot be created, so the session returns an
        // empty key. Done after the chooser is built, so that only the adding meets the failure.
        QVERIFY(QDir(QStringLiteral("databases")).removeRecursively());
        MessageAnswers answers;
        answerNameWith(QStringLiteral("Magazyn"));
        chooser.addUser();
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY(answers.asked().first().text.contains(QStringLiteral("nie został dodany")));
        QCOMPARE(chooser.findChild<QComboBox *>(QStringLiteral("users"))->count(), 1);
        // The failed attempt must leave no settings group behind, or the next start would list a
        // user without a database.
        QCOMPARE(userKeys(), QStringList{ QStringLiteral("user_1") });
    }

    // Follows the numbering of copies made on one day. With the date fixed at 2024-01-31 and
    // "removed_20240131_1.db" already there, the first removal must take number 2 and the second
    // number 3, never overwriting an earlier copy.
    void removeUserKeepsACopy()
    {
        const FixedToday today(QDate(2024, 1, 31));
        Session::instance().addUser(QStringLiteral("Administrator"));
        Session::instance().addUser(QStringLiteral("Drugi"));
        // Recognisable text replaces the database, so the copy can be compared byte for byte and
        // told from the earlier one.
        QVERIFY(TestFiles::write(QStringLiteral("databases/user_1.db"), "baza administratora"));
        // An earlier removal of the same day keeps its copy.
        QVERIFY(TestFiles::write(QStringLiteral("backup/removed_20240131_1.db"), "wcześniejsza"));

        Users chooser;
        auto *users = chooser.findChild<QComboBox *>(QStringLiteral("users"));
        MessageAnswers answers(QMessageBox::Yes);
        // Clicking the button also covers its connection to the slot; the second removal below
        // calls the slot directly. The current entry is index 0, so "user_1" goes first.
        chooser.findChild<QToolButton *>(QStringLiteral("removeUser"))->click();

        // Only the question is asked: a database that is an ordinary file is removed without a
        // further message.
        QCOMPARE(answers.texts(),
                 QStringList{ QStringLiteral("Czy jesteś pewien, że chcesz usunąć użytkownika?") });
        QCOMPARE(userKeys(), QStringList{ QStringLiteral("user_2") });
        QVERIFY(!QFile::exists(QStringLiteral("databases/user_1.db")));
        QCOMPARE(TestFiles::contents(QStringLiteral("backup/removed_20240131_2.db")),
                 QByteArray("baza administratora"));
        QCOMPARE(TestFiles::contents(QStringLiteral("backup/removed_20240131_1.db")),
                 QByteArray("wcześniejsza"));
        QCOMPARE(users->count(), 1);
        QCOMPARE(users->currentText(), QStringLiteral("Drugi"));

        // Removing the last one leaves only adding a user or Cancel.
        chooser.removeUser();
        QCOMPARE(users->count(), 0);
        QVERIFY(!chooser.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(userKeys().isEmpty());
        // This copy is of "user_2", the second user removed; the number counts copies of the day,
        // not users.
        QVERIFY(QFile::exists(QStringLiteral("backup/removed_20240131_3.db")));
    }

    // A database that a stop left with a hot journal or a log of committed
    // rows is copied with every committed row, and nothing of it is left
    // beside the databases of the other users; the note beside the copy
    // names the user.
    void removeUserKeepsEveryCommittedRow_data()
    {
        QTest::addColumn<StoppedDatabase::Leftover>("leftover");
        QTest::newRow("hot journal") << StoppedDatabase::Leftover::HotJournal;
        QTest::newRow("log") << StoppedDatabase::Leftover::Log;
    }

    // Stops a database in the middle of its work, removes its user and compares the copy with the
    // row count taken before. In the "log" row the INSERT adds one owner that the copy must
    // contain, so owners + 1 is expected. In the "hot journal" row neither statement names the
    // owners table, so the count stays as it was.
    void removeUserKeepsEveryCommittedRow()
    {
        QFETCH(StoppedDatabase::Leftover, leftover);
        const FixedToday today(QDate(2024, 1, 31));
        Session::instance().addUser(QStringLiteral("Administrator"));
        const QString database = QStringLiteral("databases/user_1.db");
        // Counted before the stop, while the database is still whole, to give a figure that does
        // not depend on recovery.
        const int owners = StoppedDatabase::rows(database, QStringLiteral("owners"));
        const bool logged = leftover == StoppedDatabase::Leftover::Log;
        QVERIFY(StoppedDatabase::stop(database, leftover,
                                      {logged ? QStringLiteral("INSERT INTO owners(name) VALUES ('w logu')")
                                              : QStringLiteral("UPDATE waste_prices SET price = price + 1"),
                                       QStringLiteral("DELETE FROM wastes WHERE id % 2 = 0")}));

        Users chooser;
        MessageAnswers answers(QMessageBox::Yes);
        chooser.removeUser();
        QVERIFY(userKeys().isEmpty());
        // The folder must hold no files at all, which also rules out a journal or log left beside
        // the removed database.
        QCOMPARE(QDir(QStringLiteral("databases")).entryList(QDir::Files), QStringList());
        const QString copy = QStringLiteral("backup/removed_20240131_1.db");
        // A matching row count alone could hide a damaged copy, so its structure is checked as
        // well.
        QCOMPARE(StoppedDatabase::integrity(copy), QStringLiteral("ok"));
        QCOMPARE(StoppedDatabase::rows(copy, QStringLiteral("owners")), owners + (logged ? 1 : 0));
        QCOMPARE(BackupCopy::owner(copy).name, QStringLiteral("Administrator"));
        QCOMPARE(BackupCopy::owner(copy).key, QStringLiteral("user_1"));
    }

    // A user's database that is a symbolic link to a file elsewhere: its
    // data, with every committed row, go to backup as a file of their own,
    // the link goes, the file it points to stays where it is, and the user
    // is told so. A link that points nowhere goes as well, told as such.
    void removeUserWithALinkedDatabase_data()
    {
        QTest::addColumn<bool>("nowhere");
        QTest::addColumn<StoppedDatabase::Leftover>("leftover");
        QTest::newRow("hot journal") << false << StoppedDatabase::Leftover::HotJournal;
        QTest::newRow("log") << false << StoppedDatabase::Leftover::Log;
        // With no target there is nothing to stop, so the leftover given here has no effect; the
        // row fills the column only because Qt Test needs a value for it.
        QTest::newRow("pointing nowhere") << true << StoppedDatabase::Leftover::Log;
    }

    // Replaces the user's database with a symbolic link to "baza.db" in another temporary
    // directory, then removes the user. With a target, the copy must hold its data and the target
    // must survive; without one, there must be no copy and a different message.
    void removeUserWithALinkedDatabase()
    {
        QFETCH(bool, nowhere);
        QFETCH(StoppedDatabase::Leftover, leftover);
        const FixedToday today(QDate(2024, 1, 31));
        Session::instance().addUser(QStringLiteral("Administrator"));
        const QString database = QStringLiteral("databases/user_1.db");
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("baza.db"));
        // Has to be read now: the file at this path is removed further down and replaced by the
        // link.
        const int owners = StoppedDatabase::rows(database, QStringLiteral("owners"));
        const bool logged = leftover == StoppedDatabase::Leftover::Log;
        // The target itself is stopped, so its journal or log lies beside it and not beside the
        // link; the copy gets the committed rows only if the link is followed first. When this
        // block is skipped, "outside" is never created and the link points nowhere.
        if (!nowhere) {
            QVERIFY(QFile::copy(database, outside));
            QVERIFY(StoppedDatabase::stop(
                    outside, leftover,
                    { logged ? QStringLiteral("INSERT INTO owners(name) VALUES ('w logu')")
                             : QStringLiteral("UPDATE waste_prices SET price = price + 1"),
                      QStringLiteral("DELETE FROM wastes WHERE id % 2 = 0") }));
        }
        // A link cannot be created under a name that is taken, so the real file goes first.
        QVERIFY(QFile::remove(database));
        QVERIFY(QFile::link(outside, database));

        Users chooser;
        MessageAnswers answers(QMessageBox::Yes);
        chooser.removeUser();
        QVERIFY(userKeys().isEmpty());
        // QFileInfo::exists() follows links and is false for one that points nowhere, so only
        // isSymLink() shows that the link itself is gone.
        QVERIFY(!QFileInfo(database).isSymLink() && !QFileInfo::exists(database));
        // The first message is the question, the second tells what became of the link; the plain
        // format keeps the paths literal.
        QCOMPARE(answers.texts().size(), 2);
        QCOMPARE(answers.asked().at(1).textFormat, Qt::PlainText);
        const QString told = answers.texts().at(1);
        const QString copy = QStringLiteral("backup/removed_20240131_1.db");
        if (nowhere) {
            QVERIFY(QDir(QStringLiteral("backup")).isEmpty());
            QCOMPARE(told, QStringLiteral("Baza danych usuniętego użytkownika Administrator "
                                          "(„databases/user_1.db”) była dowiązaniem do pliku „%1”, "
                                          "którego nie ma; dowiązanie usunięto.")
                                   .arg(QDir::toNativeSeparators(outside)));
            // Removing the user must not bring the absent target into being, as opening a database
            // at that path could.
            QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList());
            return;
        }
        // A copied link would pass a mere existence check yet hold no data of its own, so the copy
        // must be a regular file.
        QVERIFY(QFileInfo(copy).isFile() && !QFileInfo(copy).isSymLink());
        QCOMPARE(StoppedDatabase::integrity(copy), QStringLiteral("ok"));
        QCOMPARE(StoppedDatabase::rows(copy, QStringLiteral("owners")), owners + (logged ? 1 : 0));
        QCOMPARE(BackupCopy::owner(copy).key, QStringLiteral("user_1"));
        // The link appears by its relative path, as the settings hold it, while the copy is given
        // in full from the current directory.
        QCOMPARE(told, QStringLiteral("Baza danych usuniętego użytkownika Administrator "
                                      "(„databases/user_1.db”) była dowiązaniem do pliku „%1”. "
                                      "Kopię danych z tego pliku zapisano jako „%2”; dowiązanie "
                                      "usunięto, a sam plik „%1” pozostał na swoim miejscu.")
                               .arg(QDir::toNativeSeparators(outside),
                                    QDir::toNativeSeparators(QDir::current().absoluteFilePath(copy))));
        // The file stays, with its rows.
        QCOMPARE(StoppedDatabase::rows(outside, QStringLiteral("owners")), owners + (logged ? 1 : 0));
    }

    // Yes is the one answer that lets removal go on, so after No the question is the only message,
    // and key, file, combo entry and backup folder are as before.
    void removeUserAnsweredNoChangesNothing()
    {
        Session::instance().addUser(QStringLiteral("Administrator"));
        Users chooser;
        MessageAnswers answers(QMessageBox::No);
        chooser.removeUser();
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(userKeys(), QStringList{ QStringLiteral("user_1") });
        QVERIFY(QFile::exists(QStringLiteral("databases/user_1.db")));
        QVERIFY(QDir(QStringLiteral("backup")).isEmpty());
        QCOMPARE(chooser.findChild<QComboBox *>(QStringLiteral("users"))->count(), 1);
    }

    // Makes the copy step fail and checks that removal stops there: the settings group, the
    // database bytes and the combo entry must all remain, since they are removed only after a copy
    // exists.
    void removeUserWithoutACopyDeletesNothing()
    {
        Session::instance().addUser(QStringLiteral("Administrator"));
        const QByteArray before = TestFiles::contents(QStringLiteral("databases/user_1.db"));
        // No copy can be written: "backup" is a file, not a folder.
        QVERIFY(QDir(QStringLiteral("backup")).removeRecursively());
        QVERIFY(TestFiles::write(QStringLiteral("backup"), "not a folder"));

        Users chooser;
        MessageAnswers answers(QMessageBox::Yes);
        chooser.removeUser();

        // The question comes first, so the warning about the failed copy is at index 1.
        QCOMPARE(answers.asked().size(), 2);
        QCOMPARE(answers.asked().at(1).title, QStringLiteral("Uwaga"));
        QVERIFY(answers.asked().at(1).text.contains(QStringLiteral("nie został usunięty")));
        // The system's reason, in Polish.
        QVERIFY2(answers.asked().at(1).text.contains(
                         QStringLiteral("Błąd zapisu: część ścieżki nie jest katalogiem.")),
                 qPrintable(answers.asked().at(1).text));
        QCOMPARE(userKeys(), QStringList{ QStringLiteral("user_1") });
        // Comparing bytes, not just existence, shows that the failed attempt did not alter the
        // database either.
        QCOMPARE(TestFiles::contents(QStringLiteral("databases/user_1.db")), before);
        QCOMPARE(chooser.findChild<QComboBox *>(QStringLiteral("users"))->count(), 1);
    }

    // The user here consists of settings only: a path is set, but there is neither file nor link
    // at it. Nothing can be copied, so removal goes through with the question as its only message,
    // and the user does not become impossible to remove.
    void removeUserWithMissingDatabase()
    {
        UserSettings(QStringLiteral("user_1")).setName(QStringLiteral("Bez bazy"));
        UserSettings(QStringLiteral("user_1")).setDatabase(QStringLiteral("databases/user_1.db"));
        Users chooser;
        MessageAnswers answers(QMessageBox::Yes);
        chooser.removeUser();
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY(userKeys().isEmpty());
        QVERIFY(QDir(QStringLiteral("backup")).isEmpty());
    }

    // Gives the second user a precision of 4 and marks the session as changed, then chooses that
    // user. Reading 4 back shows that OK loads the chosen user's settings, not merely its key, and
    // the mark of unsaved changes must be gone afterwards.
    void okLoadsTheChosenUsersSettings()
    {
        Session::instance().addUser(QStringLiteral("Administrator"));
        Session::instance().addUser(QStringLiteral("Dokładny"));
        UserSettings(QStringLiteral("user_2")).setPrecision(4);
        Session::instance().setUnsavedChanges(true);

        Users chooser;
        // Index 1 is "user_2"; without this the first entry would be current and OK would choose
        // "user_1".
        chooser.findChild<QComboBox *>(QStringLiteral("users"))->setCurrentIndex(1);
        chooser.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();

        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        QCOMPARE(Session::instance().user(), QStringLiteral("user_2"));
        QCOMPARE(Session::instance().precision(), 4);
        QVERIFY(!Session::instance().unsavedChanges());
    }

    void cancelKeepsTheCurrentUser()
    {
        Session::instance().addUser(QStringLiteral("Administrator"));
        Users chooser;
        chooser.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(chooser.result(), int(QDialog::Rejected));
        // Adding a user does not make it current, so the session has none before the chooser
        // opens, and Cancel must leave it so although an entry was selected in the combo.
        QVERIFY(Session::instance().user().isEmpty());
    }

private:
    // Lives as long as the test object, so it serves all tests; QTemporaryDir deletes the
    // directory when destroyed.
    QTemporaryDir m_data;
};

// The class has Q_OBJECT in a source file, so its generated moc code must be included below, after
// the class definition.
VESTRANO_TEST_MAIN(tst_Users)
#include "tst_users.moc"
