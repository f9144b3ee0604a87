#include "Sql.h"

#include "TestDatabase.h"
#include "TestMain.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <memory>

class tst_Sql : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_database.reset(new TestDatabase);
        QVERIFY(m_database->isOpen());
        QVERIFY(TestDatabase::run({QStringLiteral("CREATE TABLE items (id INTEGER PRIMARY KEY)"),
                                   QStringLiteral("INSERT INTO items VALUES (1)")}));
    }

    void cleanup() { m_database.reset(); }

    void aFailedChangeIsUndoneAndItsReasonKept()
    {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("UNIQUE constraint")));
        QVERIFY(!Sql::transaction([] {
            QSqlQuery query;
            return Sql::exec(query, QStringLiteral("INSERT INTO items VALUES (2)"))
                    && Sql::exec(query, QStringLiteral("INSERT INTO items VALUES (1)"));
        }));
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT id FROM items")), QStringList{"1"});
        QVERIFY2(Sql::lastError().startsWith(QStringLiteral("UNIQUE constraint failed: items.id")),
                 qPrintable(Sql::lastError()));
    }

    void aChangeRefusedWithoutAFailedStatementHasNoReasonOfAnEarlierOne()
    {
        QSqlQuery query;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("no such table")));
        QVERIFY(!Sql::exec(query, QStringLiteral("DELETE FROM nowhere")));
        QVERIFY(!Sql::lastError().isEmpty());

        // Its statements succeed, but a check of its own refuses the change.
        QVERIFY(!Sql::transaction([] {
            QSqlQuery query;
            Sql::exec(query, QStringLiteral("DELETE FROM items"));
            return false;
        }));
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT id FROM items")), QStringList{"1"});
        QCOMPARE(Sql::lastError(), QString());
    }

private:
    std::unique_ptr<TestDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_Sql)
#include "tst_sql.moc"
