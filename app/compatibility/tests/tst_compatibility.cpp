#include "compatibility/Compatibility.h"

#include "DataDirectory.h"
#include "TemplateDatabase.h"
#include "Settings.h"
#include "Singleton.h"
#include "UserSettings.h"

#include "FixedToday.h"
#include "MessageAnswers.h"
#include "TestDatabase.h"
#include "TestMain.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

QStringList backupCopies()
{
    return QDir(QStringLiteral("backup")).entryList(QDir::Files, QDir::Name);
}

} // namespace

class tst_Compatibility : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSqlDatabase::database().close();
        QVERIFY(m_data.isValid());
        QDir(m_data.path()).removeRecursively();
        QVERIFY(DataDirectory::prepare(m_data.path()));
        Settings().remove(QString());
        const UserSettings user(QStringLiteral("user_1"));
        user.setDatabase(QStringLiteral("databases/user_1.db"));
        Singleton::instance()->setUser(user.userKey());
        QSqlDatabase db = QSqlDatabase::contains()
                ? QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)
                : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(user.database());
        QVERIFY(db.open());
        m_ran.clear();
    }

    void cleanupTestCase() { QSqlDatabase::database().close(); }

    void aMissingVersionTableIsCreatedAtTheOldestVersion()
    {
        Compatibility compatibility;
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM details")).toInt(), 1);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT id || name || value FROM details")).toString(),
                 QStringLiteral("1version5.0.0"));
        QCOMPARE(compatibility.version(), QStringLiteral("5.0.0"));

        // An existing table is never touched, whatever it holds.
        QVERIFY(QSqlQuery().exec(QStringLiteral("DELETE FROM details")));
        Compatibility again;
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM details")).toInt(), 0);
        QCOMPARE(again.version(), QString());
        again.setVersion(QStringLiteral("5.0.3"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM details")).toInt(), 0);
    }

    void aCopyOfTheTemplateStartsAtItsVersion()
    {
        QSqlDatabase::database().close();
        QVERIFY(QFile::remove(QStringLiteral("databases/user_1.db")));
        QVERIFY(QFile::copy(TemplateDatabase::resourcePath(), QStringLiteral("databases/user_1.db")));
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
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(
                QStringLiteral("^\"no such table: nowhere.*\" \"DELETE FROM nowhere\"$")));
        compatibility.exec(QStringLiteral("DELETE FROM nowhere"));
    }

    void theChainRunsStepByStepToTheCurrentVersion()
    {
        FixedToday today(QDate(2019, 12, 5));
        Compatibility compatibility;
        compatibility.setSteps(testChain());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(
                "^\"duplicate column name: id.*\" \"ALTER TABLE step_marks ADD COLUMN id INTEGER\"$")));
        compatibility.upgrade();
        // The failing statement of the second step does not stop it.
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
        query = QSqlQuery();
        copy.close();
        copy = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("copy"));

        // At the current version nothing runs and no copy is taken.
        m_ran.clear();
        compatibility.upgrade();
        QVERIFY(m_ran.isEmpty());
        QCOMPARE(backupCopies().size(), 1);
    }

    void copiesOfOneDayAreNumbered()
    {
        {
            FixedToday yesterday(QDate(2019, 12, 4));
            QVERIFY(Compatibility().backupDatabase());
        }
        FixedToday today(QDate(2019, 12, 5));
        QVERIFY(QSqlQuery().exec(QStringLiteral("CREATE TABLE step_marks (id INTEGER PRIMARY KEY)")));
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

    void theDriverStopsWithoutLooping_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("ran");
        QTest::addColumn<QString>("log");

        QTest::newRow("a later program's version")
                << QStringLiteral("5.17.0") << QStringList() << QStringLiteral("unknown version");
        QTest::newRow("versions are texts, not numbers")
                << QStringLiteral("5.01.1") << QStringList() << QStringLiteral("unknown version");
        QTest::newRow("no version row") << QString() << QStringList()
                                        << QStringLiteral("unknown version");
        QTest::newRow("a step that does not store its version")
                << QStringLiteral("5.2.0") << QStringList(QStringLiteral("5.2.0"))
                << QStringLiteral("did not advance");
    }

    void theDriverStopsWithoutLooping()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, ran);
        QFETCH(QString, log);

        Compatibility compatibility;
        if (stored.isNull())
            QVERIFY(QSqlQuery().exec(QStringLiteral("DELETE FROM details")));
        else
            compatibility.setVersion(stored);
        compatibility.setSteps(testChain());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("upgrade stopped.*")
                                                            + log));
        compatibility.upgrade();
        QCOMPARE(m_ran, ran);
        QCOMPARE(compatibility.version(), stored);
        // The stuck step's open transaction was undone.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master "
                                       "WHERE name='stuck'")).toInt(), 0);
        QCOMPARE(backupCopies().size(), 1);
    }

    void withoutACompleteCopyNothingIsUpgraded()
    {
        MessageAnswers answers;
        QVERIFY(QDir(QStringLiteral("backup")).removeRecursively());
        Compatibility compatibility;
        compatibility.setSteps(testChain());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("backup copy failed")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("no backup copy")));
        compatibility.upgrade();
        QVERIFY(m_ran.isEmpty());
        QCOMPARE(compatibility.version(), QStringLiteral("5.0.0"));
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QVERIFY(answers.texts().first().contains(QStringLiteral("nie została zaktualizowana")));
    }

    void aMissingDatabaseFileIsNotCopied()
    {
        UserSettings(QStringLiteral("user_1")).setDatabase(QStringLiteral("databases/none.db"));
        Compatibility compatibility;
        QVERIFY(compatibility.backupDatabase());
        compatibility.setVersion(QStringLiteral("5.1.1"));
        QVERIFY(QSqlQuery().exec(QStringLiteral("CREATE TABLE step_marks (id INTEGER PRIMARY KEY)")));
        compatibility.setSteps(testChain());
        compatibility.upgrade();
        QCOMPARE(compatibility.version(), Compatibility::CurrentVersion);
        QVERIFY(backupCopies().isEmpty());
    }

private:
    // Steps in the manner of the real ones: one transaction, their
    // statements, their version last.
    QList<Compatibility::Step> testChain()
    {
        const auto step = [this](const QString &from, const QString &to,
                                 const QStringList &statements) {
            return Compatibility::Step{from, to, [this, from, to, statements](Compatibility &c) {
                m_ran.append(from);
                QSqlDatabase::database().transaction();
                for (const QString &sql : statements)
                    c.exec(sql);
                if (!to.isEmpty())
                    c.setVersion(to);
                QSqlDatabase::database().commit();
            }};
        };
        const QString mark = QStringLiteral("INSERT INTO step_marks DEFAULT VALUES");
        return {
            step(QStringLiteral("5.0.0"), QStringLiteral("5.0.1"),
                 {QStringLiteral("CREATE TABLE step_marks (id INTEGER PRIMARY KEY)"), mark}),
            step(QStringLiteral("5.1.1"), QStringLiteral("5.16.2"), {mark}),
            step(QStringLiteral("5.0.1"), QStringLiteral("5.1.1"),
                 {QStringLiteral("ALTER TABLE step_marks ADD COLUMN id INTEGER"), mark}),
            {QStringLiteral("5.2.0"), QStringLiteral("5.2.1"), [this](Compatibility &c) {
                 m_ran.append(QStringLiteral("5.2.0"));
                 QSqlDatabase::database().transaction();
                 c.exec(QStringLiteral("CREATE TABLE stuck (id INTEGER)"));
             }},
        };
    }

    QTemporaryDir m_data;
    QStringList m_ran;
};

VESTRANO_TEST_MAIN(tst_Compatibility)
#include "tst_compatibility.moc"
