#include "Sql.h"

#include "TestDatabase.h"
#include "TestMain.h"

#include <QRegularExpression>
#include <QSqlDatabase>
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
        QVERIFY2(Sql::lastError().startsWith(QStringLiteral("Zmiana narusza reguły bazy danych")),
                 qPrintable(Sql::lastError()));
    }

    // What the user reads of a failed write is Polish, whatever SQLite's
    // own text (which the debug log keeps).
    void aFailureIsToldInPolish_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("full") << "full" << "Na dysku zabrakło miejsca";
        QTest::newRow("read-only") << "readonly" << "Bazy danych nie można zmienić";
        QTest::newRow("held by another program") << "busy" << "Baza danych jest zajęta przez inny program";
        QTest::newRow("a repeated key") << "constraint" << "Zmiana narusza reguły bazy danych";
        QTest::newRow("a missing table") << "error" << "W bazie danych brakuje tabeli „nowhere”.";
    }

    void aFailureIsToldInPolish()
    {
        QFETCH(QString, situation);
        QFETCH(QString, sentence);
        const QString file = m_database->path();
        QSqlQuery query;
        QString statement = QStringLiteral("INSERT INTO items VALUES (NULL)");
        QSqlDatabase other;
        if (situation == QLatin1String("full")) {
            // No page may be added to the file.
            QVERIFY(query.exec(QStringLiteral("PRAGMA page_count")) && query.next());
            QVERIFY(query.exec(QStringLiteral("PRAGMA max_page_count=%1").arg(query.value(0).toInt())));
            statement = QStringLiteral("INSERT INTO items SELECT NULL FROM (WITH RECURSIVE n(i) AS "
                                       "(SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<100000) SELECT i FROM n)");
        } else if (situation == QLatin1String("readonly")) {
            QSqlDatabase::database().close();
            QSqlDatabase::database().setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QVERIFY(QSqlDatabase::database().open());
            query = QSqlQuery();
        } else if (situation == QLatin1String("busy")) {
            other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            other.setDatabaseName(file);
            QVERIFY(other.open());
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY(query.exec(QStringLiteral("PRAGMA busy_timeout=0")));
        } else if (situation == QLatin1String("constraint")) {
            statement = QStringLiteral("INSERT INTO items VALUES (1)");
        } else {
            statement = QStringLiteral("INSERT INTO nowhere VALUES (1)");
        }
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".")));
        QVERIFY(!Sql::transaction([&query, &statement] { return Sql::exec(query, statement); }));
        QVERIFY2(Sql::lastError().startsWith(sentence), qPrintable(Sql::lastError()));
        // Not a word of SQLite's English.
        for (const char *english : { "database", "disk is", "constraint", "readonly", "locked", "no such" })
            QVERIFY2(!Sql::lastError().contains(QLatin1String(english), Qt::CaseInsensitive),
                     qPrintable(Sql::lastError()));
        if (other.isValid()) {
            other.close();
            other = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        }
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
