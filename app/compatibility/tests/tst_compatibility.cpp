/*
 * Runs the upgrade driver of Compatibility over short made-up chains of steps on a real SQLite
 * file, and checks which steps ran, which version is stored, which backup copies exist and what
 * the user was told. init() builds a new data directory and database before each test and data
 * row, so no test relies on another. The steps come from testChain() and failingChain(); they note
 * their starting version in m_ran when the driver calls them, and the tests compare that list with
 * the expected path. Paths such as "backup" are relative, so the data directory has to be the
 * working directory while the tests run.
 */
#include "compatibility/Compatibility.h"

#include "DataDirectory.h"
#include "TemplateDatabase.h"
#include "Settings.h"
#include "Session.h"
#include "UserSettings.h"

#include "FixedToday.h"
#include "MessageAnswers.h"
#include "TestDatabase.h"
#include "TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// Names come back sorted as texts, which lets the tests compare whole lists. This holds for the
// single-digit numbers used here; as a text "_10.db" would sort before "_2.db".
QStringList backupCopies()
{
    return QDir(QStringLiteral("backup")).entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name);
}

} // namespace

class tst_Compatibility : public QObject
{
    Q_OBJECT

private slots:
    // The order matters: the connection is closed before its file is deleted, the directory is
    // prepared before the database is opened in it, and the user's database name is stored before
    // the connection reads it.
    void init()
    {
        // On the first run there is no default connection yet; database() then returns an invalid
        // handle, and closing that does nothing.
        QSqlDatabase::database().close();
        QVERIFY(m_data.isValid());
        QDir(m_data.path()).removeRecursively();
        QVERIFY(DataDirectory::prepare(m_data.path()));
        Settings().remove(QString());
        const UserSettings user(QStringLiteral("user_1"));
        user.setDatabase(QStringLiteral("databases/user_1.db"));
        Session::instance().setUser(user.userKey());
        // The default connection is added once and reused afterwards. Passing false keeps
        // database() from opening it at once, which would happen before the file name below is set
        // again.
        QSqlDatabase db = QSqlDatabase::contains()
                ? QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)
                : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(user.database());
        QVERIFY(db.open());
        // One test object serves all tests and data rows, so what an earlier one left in the
        // members is reset here.
        m_ran.clear();
        m_faultGone = false;
    }

    // Releases the database file before m_data is destroyed and deletes the directory around it.
    void cleanupTestCase() { QSqlDatabase::database().close(); }

    // init() leaves a database without tables, so the `details` row found here comes from the
    // constructor alone; nothing else is called on the object before the first check.
    void aMissingVersionTableIsCreatedAtTheOldestVersion()
    {
        Compatibility compatibility;
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM details")).toInt(), 1);
        // The three columns are joined into one text, so id 1, name "version" and value "5.0.0"
        // are checked together as "1version5.0.0".
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT id || name || value FROM details")).toString(),
                 QStringLiteral("1version5.0.0"));
        QCOMPARE(compatibility.version(), QStringLiteral("5.0.0"));

        // An existing table is never touched, whatever it holds.
        QVERIFY(QSqlQuery().exec(QStringLiteral("DELETE FROM details")));
        Compatibility again;
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM details")).toInt(), 0);
        QCOMPARE(again.version(), QString());
        // setVersion() changes an existing row and adds none: on the emptied table the count stays
        // 0.
        again.setVersion(QStringLiteral("5.0.3"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM details")).toInt(), 0);
    }

    void aCopyOfTheTemplateStartsAtItsVersion()
    {
        // The file is exchanged under the default connection, so that is closed first and opened
        // again on the same name afterwards.
        QSqlDatabase::database().close();
        // QFile::copy() does not overwrite, so the file that init() created has to go first.
        QVERIFY(QFile::remove(QStringLiteral("databases/user_1.db")));
        QVERIFY(QFile::copy(TemplateDatabase::resourcePath(), QStringLiteral("databases/user_1.db")));
        // A file copied out of the resources is read-only; without write permission SQLite could
        // not change the database.
        QFile::setPermissions(QStringLiteral("databases/user_1.db"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(QSqlDatabase::database().open());

        Compatibility compatibility;
        QCOMPARE(compatibility.version(), TemplateDatabase::version());
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM details")).toInt(), 1);
    }

    void aFailingStatementIsLoggedWithItsErrorAndText()
    {
        Compatibility compatibility;
        // An announced message that never comes fails the test. The quotes are those qDebug() puts
        // around a QString, and ".*" leaves room for what the driver adds to SQLite's error.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(
                QStringLiteral("^\"no such table: nowhere.*\" \"DELETE FROM nowhere\"$")));
        compatibility.exec(QStringLiteral("DELETE FROM nowhere"));
    }

    // From "5.0.0" the steps lead over "5.0.1" and "5.1.1" to "5.16.2". Each adds one mark, hence
    // three rows. The last step of testChain() names its target as a literal, so that text has to
    // change together with Compatibility::CurrentVersion.
    void theChainRunsStepByStepToTheCurrentVersion()
    {
        FixedToday today(QDate(2019, 12, 5));
        Compatibility compatibility;
        compatibility.setSteps(testChain());
        QVERIFY(compatibility.upgrade());
        QCOMPARE(m_ran, QStringList({QStringLiteral("5.0.0"), QStringLiteral("5.0.1"),
                                     QStringLiteral("5.1.1")}));
        QCOMPARE(compatibility.version(), Compatibility::CurrentVersion);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM step_marks")).toInt(), 3);
        QCOMPARE(backupCopies(), QStringList(QStringLiteral("compatibility_20191205_1.db")));

        // The copy holds the database as it was before the first step.
        QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                      QStringLiteral("copy"));
        copy.setDatabaseName(QStringLiteral("backup/compatibility_20191205_1.db"));
        QVERIFY(copy.open());
        QSqlQuery query(copy);
        QVERIFY(query.exec(QStringLiteral("SELECT value FROM details")) && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("5.0.0"));
        // The query and the handle both refer to the connection; they are let go before
        // removeDatabase(), which otherwise warns that the connection is still in use.
        query = QSqlQuery();
        copy.close();
        copy = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("copy"));

        // At the current version nothing runs and no copy is taken.
        m_ran.clear();
        QVERIFY(compatibility.upgrade());
        QVERIFY(m_ran.isEmpty());
        QCOMPARE(backupCopies().size(), 1);
    }

    // Numbering starts at 1 for each date: the copy of 4 December does not make the first one of 5
    // December number 2.
    void copiesOfOneDayAreNumbered()
    {
        {
            FixedToday yesterday(QDate(2019, 12, 4));
            QVERIFY(Compatibility().backupDatabase());
        }
        FixedToday today(QDate(2019, 12, 5));
        // The rounds below start at "5.1.1" and so skip the step that creates this table, yet
        // their step inserts into it.
        QVERIFY(QSqlQuery().exec(QStringLiteral("CREATE TABLE step_marks (id INTEGER PRIMARY KEY)")));
        // Each round goes back to "5.1.1" and runs one step, which adds a mark. The file therefore
        // differs from the one copied before, and the three rounds give copies 1, 2 and 3.
        for (int n = 0; n < 3; ++n) {
            Compatibility compatibility;
            compatibility.setVersion(QStringLiteral("5.1.1"));
            compatibility.setSteps(testChain());
            compatibility.upgrade();
        }
        QCOMPARE(m_ran.size(), 3);
        QCOMPARE(backupCopies(), QStringList({QStringLiteral("compatibility_20191204_1.db"),
                                              QStringLiteral("compatibility_20191205_1.db"),
                                              QStringLiteral("compatibility_20191205_2.db"),
                                              QStringLiteral("compatibility_20191205_3.db")}));
    }

    // A null `stored` stands for a table without its row. `told` says whether the driver itself
    // shows a message.
    void theDriverStopsWithoutLooping_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("ran");
        QTest::addColumn<QString>("log");
        QTest::addColumn<bool>("told");

        QTest::newRow("a later program's version") << QStringLiteral("5.17.0") << QStringList()
                                                   << QStringLiteral("unknown version") << true;
        // Read as numbers, "5.01.1" would equal "5.1.1", from which testChain() has a step. It has
        // to count as unknown.
        QTest::newRow("versions are texts, not numbers") << QStringLiteral("5.01.1") << QStringList()
                                                         << QStringLiteral("unknown version") << true;
        QTest::newRow("no version row") << QString() << QStringList()
                                        << QStringLiteral("unknown version") << true;
        // The step tells the user itself, as a step with an unreadable rate
        // text does.
        QTest::newRow("a step that does not store its version")
                << QStringLiteral("5.2.0") << QStringList(QStringLiteral("5.2.0"))
                << QStringLiteral("did not advance") << false;
    }

    // upgrade() has to return false in these rows instead of trying again: `ran` holds no entry
    // for an unknown version and a single one for the step that stays where it is.
    void theDriverStopsWithoutLooping()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, ran);
        QFETCH(QString, log);
        QFETCH(bool, told);

        MessageAnswers answers;
        Compatibility compatibility;
        if (stored.isNull())
            QVERIFY(QSqlQuery().exec(QStringLiteral("DELETE FROM details")));
        else
            compatibility.setVersion(stored);
        compatibility.setSteps(testChain());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("upgrade stopped.*")
                                                            + log));
        QVERIFY(!compatibility.upgrade());
        QCOMPARE(m_ran, ran);
        QCOMPARE(answers.asked().size(), told ? 1 : 0);
        if (told) {
            QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
            // The message quotes the version as stored; without a row the quotation marks enclose
            // nothing.
            QVERIFY(answers.texts().first().contains(QStringLiteral("„%1”").arg(stored)));
        }
        // A null and an empty QString compare equal, so this also holds for the row without a
        // version.
        QCOMPARE(compatibility.version(), stored);
        // The stuck step's open transaction was undone.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master "
                                       "WHERE name='stuck'")).toInt(), 0);
        // One copy exists in all four rows, also where no step was found to run.
        QCOMPARE(backupCopies().size(), 1);
    }

    void withoutACompleteCopyNothingIsUpgraded()
    {
        MessageAnswers answers;
        // Without its directory the copy cannot be written. That has to stop the upgrade before
        // the first step, with the version still "5.0.0".
        QVERIFY(QDir(QStringLiteral("backup")).removeRecursively());
        Compatibility compatibility;
        compatibility.setSteps(testChain());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("backup copy failed")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("no backup copy")));
        QVERIFY(!compatibility.upgrade());
        QVERIFY(m_ran.isEmpty());
        QCOMPARE(compatibility.version(), QStringLiteral("5.0.0"));
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QVERIFY(answers.texts().first().contains(QStringLiteral("nie została zaktualizowana")));
        // The system's reason, in Polish.
        QVERIFY2(answers.texts().first().contains(
                         QStringLiteral("Błąd zapisu: nie ma takiego pliku ani katalogu.")),
                 qPrintable(answers.texts().first()));
    }

    void aMissingDatabaseFileIsNotCopied()
    {
        // Only the setting is changed; the open connection stays on user_1.db. The copy goes by
        // the setting, finds no file and counts as done, so the step still runs on the open
        // database.
        UserSettings(QStringLiteral("user_1")).setDatabase(QStringLiteral("databases/none.db"));
        Compatibility compatibility;
        QVERIFY(compatibility.backupDatabase());
        compatibility.setVersion(QStringLiteral("5.1.1"));
        QVERIFY(QSqlQuery().exec(QStringLiteral("CREATE TABLE step_marks (id INTEGER PRIMARY KEY)")));
        compatibility.setSteps(testChain());
        QVERIFY(compatibility.upgrade());
        QCOMPARE(compatibility.version(), Compatibility::CurrentVersion);
        QVERIFY(backupCopies().isEmpty());
    }

    // `kind` selects the branch of failingChain() that fails, `error` is the text that has to
    // reach both the log and the message to the user.
    void aFailingStatementUndoesItsStepAndStopsTheUpgrade_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("a statement") << "statement" << "no such table: nowhere";
        QTest::newRow("a prepared statement with bound values")
                << "prepared" << "datatype mismatch";
        QTest::newRow("a statement the step ran on its own") << "own" << "brak miejsca";
    }

    // The step from "5.0.0" succeeds, the one from "5.0.1" fails. The first attempt has to end at
    // "5.0.1" with one mark; the second, with the fault removed, has to start there and reach the
    // current version.
    void aFailingStatementUndoesItsStepAndStopsTheUpgrade()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);

        FixedToday today(QDate(2019, 12, 5));
        MessageAnswers answers;
        Compatibility compatibility;
        compatibility.setSteps(failingChain(kind));
        // The error is matched literally, so characters with a meaning in regular expressions are
        // escaped.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QRegularExpression::escape(error)));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(
                "upgrade stopped: step from \"5.0.1\" failed")));
        QVERIFY(!compatibility.upgrade());

        // The first step stays; nothing of the failed one does, not even
        // what came before its failure, and nothing after it ran.
        QCOMPARE(compatibility.version(), QStringLiteral("5.0.1"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM step_marks")).toInt(), 1);
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT name FROM sqlite_master WHERE name LIKE "
                                                   "'half%' OR name LIKE 'after%'")),
                 QStringList());
        QCOMPARE(m_ran, QStringList({QStringLiteral("5.0.0"), QStringLiteral("5.0.1")}));

        QCOMPARE(answers.asked().size(), 1);
        const Message::Request told = answers.asked().first();
        QCOMPARE(told.title, QStringLiteral("Uwaga"));
        QCOMPARE(told.textFormat, Qt::PlainText);
        QVERIFY2(told.text.startsWith(QStringLiteral("Aktualizacja bazy danych z wersji 5.0.1 do "
                                                      "wersji 5.1.1 nie powiodła się:\n") + error),
                 qPrintable(told.text));
        QVERIFY(told.text.contains(QStringLiteral("pozostała w wersji 5.0.1")));
        // The copy taken before the upgrade stays where it is and is named.
        QCOMPARE(backupCopies(), QStringList(QStringLiteral("compatibility_20191205_1.db")));
        QVERIFY(told.text.contains(QDir::toNativeSeparators(
                QFileInfo(QStringLiteral("backup/compatibility_20191205_1.db")).absoluteFilePath())));

        // No transaction is left open: a later change is kept for good.
        QVERIFY(QSqlQuery().exec(QStringLiteral("INSERT INTO step_marks DEFAULT VALUES")));
        // Closing the connection would drop the insert if it were still inside a transaction.
        // After reopening there are two marks: the first step's and this one.
        QSqlDatabase::database().close();
        QVERIFY(QSqlDatabase::database().open());
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM step_marks")).toInt(), 2);

        // With the fault gone the next attempt goes on from where it stopped.
        m_ran.clear();
        m_faultGone = true;
        Compatibility again;
        again.setSteps(failingChain(kind));
        QVERIFY(again.upgrade());
        QCOMPARE(m_ran, QStringList({QStringLiteral("5.0.1"), QStringLiteral("5.1.1")}));
        QCOMPARE(again.version(), Compatibility::CurrentVersion);
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT name FROM sqlite_master WHERE name LIKE "
                                                   "'half%' OR name LIKE 'after%' ORDER BY name")),
                 QStringList({QStringLiteral("after_failure"), QStringLiteral("half_done")}));
        // The successful attempt shows no message, so the count is still the one from the failure.
        QCOMPARE(answers.asked().size(), 1);
    }

    // A failed step is rolled back and leaves the database as it was copied. Further attempts
    // reuse that copy, and backupCopy() names it although they wrote none.
    void anAttemptOnAnUnchangedFileTakesNoFurtherCopy()
    {
        FixedToday today(QDate(2019, 12, 5));
        MessageAnswers answers;
        // The step that creates this table is skipped when starting at "5.0.1"; the insert near
        // the end, which changes the file, needs it.
        QVERIFY(QSqlQuery().exec(QStringLiteral("CREATE TABLE step_marks (id INTEGER PRIMARY KEY)")));
        Compatibility().setVersion(QStringLiteral("5.0.1"));
        for (int attempt = 1; attempt <= 3; ++attempt) {
            Compatibility compatibility;
            compatibility.setSteps(failingChain(QStringLiteral("statement")));
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("nowhere")));
            QVERIFY(!compatibility.upgrade());
            QCOMPARE(compatibility.backupCopy(), QStringLiteral("backup/compatibility_20191205_1.db"));
        }
        // Each of the three attempts tells the user, though only the first took a copy.
        QCOMPARE(answers.asked().size(), 3);
        QCOMPARE(backupCopies(), QStringList(QStringLiteral("compatibility_20191205_1.db")));

        // A file changed since is copied anew.
        QVERIFY(QSqlQuery().exec(QStringLiteral("INSERT INTO step_marks DEFAULT VALUES")));
        Compatibility changed;
        changed.setSteps(failingChain(QStringLiteral("statement")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("nowhere")));
        QVERIFY(!changed.upgrade());
        QCOMPARE(backupCopies(), QStringList({QStringLiteral("compatibility_20191205_1.db"),
                                              QStringLiteral("compatibility_20191205_2.db")}));
    }

private:
    // A step in the manner of the real ones: its statements, its version
    // last; the driver runs it in its transaction.
    Compatibility::Step step(const QString &from, const QString &to, const QStringList &statements)
    {
        // The texts are captured by value because the step runs long after this call has returned.
        // The starting version is noted before the statements, so a step counts as run even when
        // one of them fails.
        return Compatibility::Step{from, to, [this, from, to, statements](Compatibility &c) {
            m_ran.append(from);
            for (const QString &sql : statements)
                c.exec(sql);
            c.setVersion(to);
        }};
    }

    QList<Compatibility::Step> testChain()
    {
        const QString mark = QStringLiteral("INSERT INTO step_marks DEFAULT VALUES");
        // The list is not in version order: the step from "5.1.1" stands before the one from
        // "5.0.1". The expected path comes out only if the driver looks up each step by the stored
        // version and not by its position.
        return {
            step(QStringLiteral("5.0.0"), QStringLiteral("5.0.1"),
                 {QStringLiteral("CREATE TABLE step_marks (id INTEGER PRIMARY KEY)"), mark}),
            step(QStringLiteral("5.1.1"), QStringLiteral("5.16.2"), {mark}),
            step(QStringLiteral("5.0.1"), QStringLiteral("5.1.1"),
                 {QStringLiteral("ALTER TABLE step_marks ADD COLUMN note TEXT"), mark}),
            {QStringLiteral("5.2.0"), QStringLiteral("5.2.1"), [this](Compatibility &c) {
                 // No step here leads to "5.2.0", so this one runs only when a test stores that
                 // version. It never calls setVersion(), which is what the driver has to notice.
                 m_ran.append(QStringLiteral("5.2.0"));
                 c.exec(QStringLiteral("CREATE TABLE stuck (id INTEGER)"));
             }},
        };
    }

    // A chain whose second step fails halfway, in the way `kind` names,
    // until m_faultGone is set.
    QList<Compatibility::Step> failingChain(const QString &kind)
    {
        // m_faultGone is read when the step runs, not when the chain is built, because the lambda
        // holds `this`.
        const Compatibility::Step halfway{
                QStringLiteral("5.0.1"), QStringLiteral("5.1.1"), [this, kind](Compatibility &c) {
                    m_ran.append(QStringLiteral("5.0.1"));
                    // Succeeds before the fault; the missing table afterwards shows that the whole
                    // step was undone.
                    c.exec(QStringLiteral("CREATE TABLE half_done (id INTEGER)"));
                    if (kind == QLatin1String("statement")) {
                        // With this table created, the same insert below succeeds.
                        if (m_faultGone)
                            c.exec(QStringLiteral("CREATE TABLE nowhere (id INTEGER)"));
                        c.exec(QStringLiteral("INSERT INTO nowhere VALUES (1)"));
                    } else if (kind == QLatin1String("prepared")) {
                        // An id that is no number.
                        QSqlQuery insert;
                        insert.prepare(QStringLiteral("INSERT INTO step_marks (id) VALUES (?)"));
                        // An INTEGER PRIMARY KEY takes nothing but integers: the text "x" gives
                        // "datatype mismatch", while 100 is stored.
                        insert.addBindValue(m_faultGone ? QVariant(100) : QVariant(QStringLiteral("x")));
                        c.exec(insert);
                    } else if (!m_faultGone) {
                        // Reports a failure that did not pass through exec(); the first text is
                        // the one the user reads.
                        c.fail(QStringLiteral("brak miejsca"), QStringLiteral("wczytanie stawek"));
                    }
                    // The step does not ask whether something failed before, so stopping is up to
                    // the driver: after a fault neither this table nor version "5.1.1" may remain.
                    c.exec(QStringLiteral("CREATE TABLE after_failure (id INTEGER)"));
                    c.setVersion(QStringLiteral("5.1.1"));
                }};
        // The closing step has no statements; it only stores the current version, so that the
        // chain can end in success.
        return {
            step(QStringLiteral("5.0.0"), QStringLiteral("5.0.1"),
                 {QStringLiteral("CREATE TABLE step_marks (id INTEGER PRIMARY KEY)"),
                  QStringLiteral("INSERT INTO step_marks DEFAULT VALUES")}),
            halfway,
            step(QStringLiteral("5.1.1"), Compatibility::CurrentVersion, {}),
        };
    }

    // Lives as long as the test object. init() deletes and prepares the directory again, so only
    // the path stays the same between tests.
    QTemporaryDir m_data;
    // Starting versions of the steps that were called, in call order, including steps that failed.
    QStringList m_ran;
    bool m_faultGone = false;
};

VESTRANO_TEST_MAIN(tst_Compatibility)
#include "tst_compatibility.moc"
