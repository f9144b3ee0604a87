#include "Decimal.h"
#include "DecimalSums.h"
#include "ExactSum.h"

#include "TestDatabase.h"
#include "TestMain.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// A value as the decimal it reads as, "(whole)" for an integer.
QString decimalOf(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    const QString type = value.typeId() == QMetaType::Double ? QString() : QStringLiteral(" (whole)");
    return Decimal::fromVariant(value).toString() + type;
}

// The value of a statement of one value, as the decimal it reads as.
QString decimalOf(const QString &statement)
{
    QSqlQuery query;
    if (!query.exec(statement) || !query.next())
        return QStringLiteral("error: ") + query.lastError().text();
    return decimalOf(query.value(0));
}

} // namespace

// SQL's sums on a connection of the program: exact sums of the decimals
// typed, whatever reals hold them and in whatever order they are added.
class tst_DecimalSums : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_database.isOpen());
        QVERIFY(DecimalSums::install(QSqlDatabase::database()));
        // A second time keeps what is there.
        QVERIFY(DecimalSums::install(QSqlDatabase::database()));
        QVERIFY(m_database.run({"CREATE TABLE masses (id INTEGER PRIMARY KEY, grp INTEGER, mass)"}));
    }

    void sums_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("average");
        // Reals of the decimals added as reals give 10.5224999…
        QTest::newRow("a half of the last printed decimal") << "1.6154, 1.1138, 7.7933" << "10.5225" << "10.5225"
                                                            << "3.5075";
        QTest::newRow("tenths") << "0.1, 0.2, 0.3, 0.4" << "1" << "1" << "0.25";
        QTest::newRow("corrections to nothing") << "999999999.9999, -999999999.9999, 0.0005" << "0.0005"
                                                << "0.0005" << "0.00016666666666666666";
        QTest::newRow("integers stay whole") << "1, 2, 3" << "6 (whole)" << "6" << "2";
        QTest::newRow("integers and a real") << "1, 2, 0.5" << "3.5" << "3.5" << "1.1666666666666667";
        QTest::newRow("nulls left out") << "NULL, 1.005, NULL" << "1.005" << "1.005" << "1.005";
        QTest::newRow("nothing") << "NULL" << "NULL" << "0" << "NULL";
        QTest::newRow("a text of a number in a real's place") << "'2.5', 1" << "3.5" << "3.5" << "1.75";
    }

    void sums()
    {
        QFETCH(QString, values);
        QFETCH(QString, sum);
        QFETCH(QString, total);
        QFETCH(QString, average);
        QVERIFY(m_database.run({"DELETE FROM masses"}));
        for (const QString &value : values.split(QStringLiteral(", ")))
            QVERIFY(m_database.run({QStringLiteral("INSERT INTO masses(grp, mass) VALUES (1, %1)").arg(value)}));
        QCOMPARE(decimalOf(QStringLiteral("SELECT sum(mass) FROM masses")), sum);
        QCOMPARE(decimalOf(QStringLiteral("SELECT total(mass) FROM masses")), total);
        QCOMPARE(decimalOf(QStringLiteral("SELECT avg(mass) FROM masses")), average);
        // Grouped, and in the other order.
        QCOMPARE(decimalOf(QStringLiteral("SELECT sum(mass) FROM (SELECT mass FROM masses ORDER BY id DESC) "
                                          "GROUP BY 1=1")),
                 sum);
        // Read row by row and added up in the program, as a statement's sum().
        QSqlQuery rows;
        QVERIFY(rows.exec(QStringLiteral("SELECT mass FROM masses ORDER BY id")));
        ExactSum added;
        while (rows.next())
            added.add(rows.value(0));
        QCOMPARE(decimalOf(added.value()), sum);
    }

    void integerOverflow()
    {
        QVERIFY(m_database.run({"DELETE FROM masses",
                                "INSERT INTO masses(grp, mass) VALUES (1, 9223372036854775807), (1, 1)"}));
        QSqlQuery query;
        QVERIFY(!query.exec(QStringLiteral("SELECT sum(mass) FROM masses")) || !query.next());
        QVERIFY(query.lastError().text().contains(QLatin1String("integer overflow")));
        // total() is a real, as SQLite's.
        QCOMPARE(decimalOf(QStringLiteral("SELECT total(mass) FROM masses")), QStringLiteral("9223372036854775808"));
    }

    void window()
    {
        QVERIFY(m_database.run({"DELETE FROM masses",
                                "INSERT INTO masses(id, grp, mass) VALUES (1, 1, 1.0005), (2, 1, 2.001), "
                                "(3, 1, 0.0005), (4, 2, 5)"}));
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("SELECT sum(mass) OVER (ORDER BY id ROWS BETWEEN 1 PRECEDING AND "
                                          "CURRENT ROW) FROM masses ORDER BY id")));
        QStringList running;
        while (query.next())
            running.append(Decimal::fromVariant(query.value(0)).toString());
        QCOMPARE(running, QStringList({"1.0005", "3.0015", "2.0015", "5.0005"}));
    }

    void balances_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("balance");
        // The reals' sum less the real would be 11.013499999999999.
        QTest::newRow("ties at three decimals, none rounded")
                << "(0.0045, NULL), (1.005, NULL), (10.0045, NULL), (NULL, 0.0005)" << "11.0135";
        // 0.19999999999999998 of the reals.
        QTest::newRow("a row of both") << "(0.3, 0.1)" << "0.2";
        QTest::newRow("releases alone") << "(NULL, 53.9435), (NULL, 53.9435), (NULL, 53.9435), (NULL, 53.9435)"
                                        << "-215.774";
        // 0.0003999471664428711 of the reals.
        QTest::newRow("the largest masses") << "(999999999.9999, NULL), (NULL, 999999999.9995)" << "0.0004";
        QTest::newRow("integers") << "(3, 1)" << "2";
        QTest::newRow("nothing but NULLs") << "(NULL, NULL)" << "NULL";
    }

    // balance(): the exact sum of the first column less that of the
    // second, as a real; NULL where neither holds a value.
    void balances()
    {
        QFETCH(QString, rows);
        QFETCH(QString, balance);
        QVERIFY(m_database.run({"DROP TABLE IF EXISTS movements", "CREATE TABLE movements (plus, minus)",
                                QStringLiteral("INSERT INTO movements VALUES %1").arg(rows)}));
        QCOMPARE(decimalOf(QStringLiteral("SELECT balance(plus, minus) FROM movements")), balance);
        QCOMPARE(decimalOf(QStringLiteral("SELECT balance(plus, minus) FROM (SELECT * FROM movements ORDER BY "
                                          "rowid DESC)")),
                 balance);
    }

    void printedFigures_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("printed");
        QTest::newRow("under the half") << "299.2335" << 3 << "299.234";
        QTest::newRow("negative") << "-25.5714" << 3 << "-25.571";
        QTest::newRow("whole") << "7" << 2 << "7 (whole)";
        QTest::newRow("null") << "NULL" << 3 << "NULL";
    }

    // printed(): a value as a document prints it, as a real.
    void printedFigures()
    {
        QFETCH(QString, value);
        QFETCH(int, decimals);
        QFETCH(QString, printed);
        QCOMPARE(decimalOf(QStringLiteral("SELECT printed(%1, %2)").arg(value).arg(decimals)), printed);
    }

private:
    TestDatabase m_database;
};

VESTRANO_TEST_MAIN(tst_DecimalSums)
#include "tst_decimalsums.moc"
