#include "ReportTest.h"

#include "reports/Introduce.h"

#include "TestMain.h"

using namespace ReportTest;

namespace {

const QString Group201 = QStringLiteral("1 Wielkogabarytowe urządzenia gospodarstwa domowego");
const QString Lighting = QStringLiteral("5 Sprzęt oświetleniowy");
const QString Kind62 = QStringLiteral("2 Liniowe lampy fluorescencyjne");
const QString Kind63 = QStringLiteral("3 Kompaktowe lampy fluorescencyjne");

// The period 2024-01-01 to 2024-03-31: two household entries of group 201
// with different batteries on the bounds and one a day outside; a household
// lighting entry with the kinds 62 and 63, one for other users, and an
// entry without target.
QStringList fixture()
{
    return {
        "INSERT INTO packaging_products(id, name, battery) VALUES(9001, 'Ogniwa <AA>', 1), "
        "(9002, 'Akumulatory kwasowe', 1)",
        "INSERT INTO electronics(id, date, electronicProduct_id, target, hardwareCount, "
        "hardwareWeight, lightWeight, battery, batteryCount, batteryWeight) VALUES"
        "(1, '2024-01-01', 201, 0, 2, 5.0, NULL, 9001, 1, 0.5),"
        "(2, '2024-03-31', 201, 0, 3, 7.5, NULL, 9002, 2, 1.0),"
        "(3, '2024-04-01', 201, 0, 100, 100, NULL, 9001, 100, 100),"
        "(4, '2024-02-10', 205, 0, 4, 2.0, 1.5, NULL, NULL, NULL),"
        "(5, '2024-02-11', 205, 1, 1, 3.0, NULL, 999, 6, 0.25),"
        "(6, '2024-02-12', 202, NULL, 9, 9, NULL, NULL, NULL, NULL)",
        "INSERT INTO electronics_products(electronic_id, electronicProduct_id) "
        "VALUES(1, 2), (4, 62), (4, 63), (6, 19)",
    };
}

} // namespace

// The report on equipment placed on the market.
class tst_Introduce : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        setPrecision(3);
    }

    void emptyPeriod()
    {
        Introduce report;
        const QStringList parts = tables(page(report, QDate(2024, 1, 1), QDate(2024, 3, 31)));
        QCOMPARE(parts.size(), 6);
        QVERIFY(parts.at(0).contains(QLatin1String("OD 01-01-2024 DO 31-03-2024")));
        QVERIFY(parts.at(1).contains(QStringLiteral("I. DANE WPROWADZAJĄCEGO SPRZĘT")));
        QCOMPARE(parts.at(2), Introduce::equipmentTableHead(
                                      "II. DANE DOTYCZĄCE WPROWADZONEGO DO OBROTU NA TERYTORIUM "
                                      "KRAJU SPRZĘTU PRZEZNACZONEGO DLA GOSPODARSTW DOMOWYCH W "
                                      "GRUPACH 1-4 ORAZ 6-10", false) + "</table>");
        QCOMPARE(parts.at(3), Introduce::equipmentTableHead(
                                      "III. DANE DOTYCZĄCE WPROWADZONEGO DO OBROTU NA TERYTORIUM "
                                      "KRAJU SPRZĘTU OŚWIETLENIOWEGO PRZEZNACZONEGO DLA "
                                      "GOSPODARSTW DOMOWYCH", true) + "</table>");
        QCOMPARE(parts.at(4), Introduce::equipmentTableHead(
                                      "IV. DANE DOTYCZĄCE WPROWADZONEGO DO OBROTU NA TERYTORIUM "
                                      "KRAJU SPRZĘTU INNEGO NIŻ PRZEZNACZONY DLA GOSPODARSTW "
                                      "DOMOWYCH", false) + "</table>");
        QVERIFY(parts.at(5).contains(QStringLiteral("V. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE")));
    }

    void tableHead_data()
    {
        QTest::addColumn<bool>("lighting");
        QTest::addColumn<QString>("captions");
        QTest::newRow("groups") << false
                << "<td width=\"16%\" rowspan=\"2\"><p>Numer i nazwa grupy sprzętu</p></td>"
                   "<td width=\"14%\" rowspan=\"2\"><p>Numer i nazwa rodzaju sprzętu</p></td>"
                   "<td width=\"14%\" rowspan=\"2\"><p>Ilość sprzętu [szt]</p></td>";
        QTest::newRow("lighting kinds") << true
                << "<td width=\"16%\" rowspan=\"2\"><p>Numer i nazwa rodzaju sprzętu "
                   "oświetleniowego</p></td>"
                   "<td width=\"14%\" rowspan=\"2\"><p>Ilość sprzętu [szt]</p></td>"
                   "<td width=\"14%\" rowspan=\"2\"><p>Masa opraw oświetleniowych, w których "
                   "łączna masa metali, minerałów, szkła oraz drewna przekracza 90 % masy wyrobu "
                   "[kg]</p></td>";
    }

    void tableHead()
    {
        QFETCH(bool, lighting);
        QFETCH(QString, captions);
        QCOMPARE(Introduce::equipmentTableHead(QStringLiteral("TYTUŁ"), lighting),
                 "<table><tr><td background-color=\"#e5e5e5\" colspan=\"7\"><p bold=\"1\">TYTUŁ"
                 "</p></td></tr><tr>" + captions
                 + "<td width=\"14%\" rowspan=\"2\"><p>Masa sprzętu [kg]</p></td>"
                   "<td colspan=\"3\"><p>Baterie i akumulatory stosowane na potrzeby działania "
                   "sprzętu</p></td></tr><tr><td width=\"14%\"><p>Rodzaj</p></td>"
                   "<td width=\"14%\"><p>ilość [szt]</p></td><td width=\"14%\"><p>masa [kg]</p>"
                   "</td></tr>");
    }

    void row_data()
    {
        QTest::addColumn<bool>("lighting");
        QTest::addColumn<QString>("second");
        QTest::newRow("groups: the kinds as text") << false << text("b");
        QTest::newRow("lighting: the count right-aligned") << true << number("b");
    }

    void row()
    {
        QFETCH(bool, lighting);
        QFETCH(QString, second);
        QCOMPARE(Introduce::equipmentRow("a", "b", "c", "d", "<e>", "f", QVariant(), lighting),
                 "<tr>" + text("a") + second + number("c") + number("d") + text("&lt;e&gt;")
                         + number("f") + number(QString()) + "</tr>");
    }

    void sections()
    {
        QVERIFY(ModuleDatabase::run(fixture()));
        Introduce report;
        const QStringList parts = tables(page(report, QDate(2024, 1, 1), QDate(2024, 3, 31)));
        QCOMPARE(parts.size(), 6);

        // Section II: group 201 alone, the lighting and the entry without target left out.
        const QStringList households = rows(parts.at(2));
        QCOMPARE(households.size(), 4);
        const QString group = households.at(3);
        QVERIFY2(group.startsWith("<tr>" + text(Group201) + text("2 Chłodziarki") + number("5,000")
                                  + number("12,500")),
                 qPrintable(group));
        // The sums of both batteries beside the kind of one of them.
        QVERIFY(group.endsWith(number("3,000") + number("1,500") + "</tr>"));
        QVERIFY2(group.contains(text("Ogniwa &lt;AA&gt;"))
                         || group.contains(text("Akumulatory kwasowe")),
                 qPrintable(group));

        // Section III: one row per kind, the entry counted in full in each;
        // no battery gives empty battery cells.
        QStringList lighting = rows(parts.at(3)).mid(3);
        lighting.sort();
        const QString tail = number("4,000") + number("1,500") + number("2,000") + text(QString())
                + number(QString()) + number(QString()) + "</tr>";
        QCOMPARE(lighting, QStringList({ "<tr>" + text(Kind62) + tail,
                                         "<tr>" + text(Kind63) + tail }));

        // Section IV: the lighting entry of other users as a group row; an
        // unknown battery kind gives an empty cell.
        const QStringList others = rows(parts.at(4));
        QCOMPARE(others.size(), 4);
        QStringList kinds = { Kind62, Kind63 };
        const QString kindsText = others.at(3).section(QLatin1String("<td><p>"), 2, 2)
                                          .section(QLatin1String("</p>"), 0, 0);
        QStringList listed = kindsText.split(QLatin1Char('\n'));
        listed.sort();
        QCOMPARE(listed, kinds);
        QVERIFY(others.at(3).startsWith("<tr>" + text(Lighting)));
        QVERIFY(others.at(3).endsWith(number("1,000") + number("3,000") + text(QString())
                                      + number("6,000") + number("0,250") + "</tr>"));
    }

    void precision_data()
    {
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("mass");
        QTest::newRow("3 decimals") << 3 << "5,000" << "12,500";
        QTest::newRow("1 decimal") << 1 << "5,0" << "12,5";
    }

    void precision()
    {
        QFETCH(int, precision);
        QFETCH(QString, count);
        QFETCH(QString, mass);
        setPrecision(precision);
        QVERIFY(ModuleDatabase::run(fixture()));
        Introduce report;
        const QString html = page(report, QDate(2024, 1, 1), QDate(2024, 3, 31));
        QVERIFY2(html.contains(text("2 Chłodziarki") + number(count) + number(mass)),
                 qPrintable(html));
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_Introduce)
#include "tst_introduce.moc"
