/*
 * Checks the report on equipment placed on the market, first its head and row writers alone, then
 * whole pages built from fixture(). A page is read back into six tables addressed by position:
 * header, party, household groups, household lighting, other users and preparer. Each of the three
 * equipment tables starts with three head rows, so its data begins at row 3. init() renews the
 * database and sets three decimals before each test and data row; the tests that need entries run
 * fixture() afterwards, so emptyPeriod() sees none.
 */
#include "ReportTest.h"

#include "reports/Introduce.h"

#include "TestMain.h"

#include <algorithm>

using namespace ReportTest;

namespace {

// These are the cell texts expected for group 201, group 205 and the kinds 62 and 63: the printed
// number, a space, then the name.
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
    // The amounts are chosen so that a wrongly counted entry shows: the 100 pieces of entry 3, a
    // day late, would turn the count 5 into 105. Battery 999 has no row among the batteries
    // inserted here, and entry 5 has no kinds of its own.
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
        // Set anew each time because precision() also runs with one decimal, while the numbers
        // expected elsewhere have three.
        setPrecision(3);
    }

    void emptyPeriod()
    {
        Introduce report;
        const QList<Rows> parts = tables(page(report, QDate(2024, 1, 1), QDate(2024, 3, 31)));
        // All sections are printed even when the period holds no entries.
        QCOMPARE(parts.size(), 6);
        QVERIFY(joined(parts.at(0)).contains(QLatin1String("OD 01-01-2024 DO 31-03-2024")));
        QCOMPARE(parts.at(1).value(0), QStringList({ "head", heading(QStringLiteral("I. DANE WPROWADZAJĄCEGO SPRZĘT"), 4) }));
        // The expected table is the head alone, so equality also proves that no data row was
        // written.
        QCOMPARE(parts.at(2), table(typedTable([&](PageContent &page) { Introduce::equipmentTableHead(page, 
                                      "II. DANE DOTYCZĄCE WPROWADZONEGO DO OBROTU NA TERYTORIUM "
                                      "KRAJU SPRZĘTU PRZEZNACZONEGO DLA GOSPODARSTW DOMOWYCH W "
                                      "GRUPACH 1-4 ORAZ 6-10", false); })));
        // Only the lighting section is opened with the flag set, which changes its first three
        // captions.
        QCOMPARE(parts.at(3), table(typedTable([&](PageContent &page) { Introduce::equipmentTableHead(page, 
                                      "III. DANE DOTYCZĄCE WPROWADZONEGO DO OBROTU NA TERYTORIUM "
                                      "KRAJU SPRZĘTU OŚWIETLENIOWEGO PRZEZNACZONEGO DLA "
                                      "GOSPODARSTW DOMOWYCH", true); })));
        QCOMPARE(parts.at(4), table(typedTable([&](PageContent &page) { Introduce::equipmentTableHead(page, 
                                      "IV. DANE DOTYCZĄCE WPROWADZONEGO DO OBROTU NA TERYTORIUM "
                                      "KRAJU SPRZĘTU INNEGO NIŻ PRZEZNACZONY DLA GOSPODARSTW "
                                      "DOMOWYCH", false); })));
        QCOMPARE(parts.at(5).value(0),
                 QStringList({ "head", heading(QStringLiteral("V. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE"), 3) }));
    }

    void tableHead_data()
    {
        QTest::addColumn<bool>("lighting");
        QTest::addColumn<QStringList>("captions");
        // Just the first three captions depend on the flag. With the mass and the three battery
        // columns they make the seven columns that the title spans.
        QTest::newRow("groups") << false
                << QStringList{ "Numer i nazwa grupy sprzętu|rows 2 16%",
                                "Numer i nazwa rodzaju sprzętu|rows 2 14%",
                                "Ilość sprzętu [szt]|rows 2 14%" };
        QTest::newRow("lighting kinds") << true
                << QStringList{ "Numer i nazwa rodzaju sprzętu oświetleniowego|rows 2 16%",
                                "Ilość sprzętu [szt]|rows 2 14%",
                                "Masa opraw oświetleniowych, w których łączna masa metali, minerałów, szkła oraz "
                                "drewna przekracza 90 % masy wyrobu [kg]|rows 2 14%" };
    }

    // The title over the captions: the columns before the batteries down two
    // rows, the batteries' three under their common caption.
    void tableHead()
    {
        QFETCH(bool, lighting);
        QFETCH(QStringList, captions);
        // Three head rows are expected: the title, the captions with the first four running down
        // two rows, and below them only the three battery captions, since the other places are
        // already taken.
        QCOMPARE(table(typedTable([&](PageContent &page) { Introduce::equipmentTableHead(page, QStringLiteral("TYTUŁ"), lighting); })),
                 headed({ { heading(QStringLiteral("TYTUŁ"), 7) },
                        captions + QStringList{ "Masa sprzętu [kg]|rows 2 14%",
                                                "Baterie i akumulatory stosowane na potrzeby działania sprzętu|span 3" },
                        { "Rodzaj|14%", "ilość [szt]|14%", "masa [kg]|14%" } }));
    }

    void row_data()
    {
        QTest::addColumn<bool>("lighting");
        QTest::addColumn<QString>("second");
        // The second column holds kinds in the group tables but the count in the lighting table,
        // so its alignment follows the flag. The other six cells look the same in both.
        QTest::newRow("groups: the kinds as text") << false << text("b");
        QTest::newRow("lighting: the count right-aligned") << true << number("b");
    }

    void row()
    {
        QFETCH(bool, lighting);
        QFETCH(QString, second);
        // The fifth value is the battery kind and stays plain text between right-aligned numbers.
        // The final null gives an empty cell that keeps its right alignment.
        const QString row = typedRows([&](PageContent &page) { Introduce::equipmentRow(page, "a", "b", "c", "d", "<e>", "f", QVariant(), lighting); });
        QCOMPARE(table(row),
                 Rows({ { text("a"), second, number("c"), number("d"), text("<e>"), number("f"), number(QString()) } }));
        QVERIFY(row.contains(QLatin1String("&lt;e&gt;")));
    }

    void sections()
    {
        QVERIFY(ModuleDatabase::run(fixture()));
        Introduce report;
        const QList<Rows> parts = tables(page(report, QDate(2024, 1, 1), QDate(2024, 3, 31)));
        QCOMPARE(parts.size(), 6);

        // Section II: group 201 alone, the lighting and the entry without target left out.
        const Rows households = parts.at(2);
        // Three head rows and one group row.
        QCOMPARE(households.size(), 4);
        const QStringList group = households.at(3);
        QCOMPARE(group.size(), int(Introduce::ColumnCount));
        // Entries 1 and 2 lie on the first and last day, so both bounds count: 2 + 3 pieces give
        // 5,000 and 5.0 + 7.5 kg give 12,500.
        QCOMPARE(group.mid(0, Introduce::BatteryKindColumn),
                 QStringList({ text(Group201), text("2 Chłodziarki"), number("5,000"), number("12,500") }));
        // The sums of both batteries beside the kind of one of them.
        QCOMPARE(group.mid(Introduce::BatteryCountColumn), QStringList({ number("3,000"), number("1,500") }));
        // Batteries add up over the group, 1 + 2 pieces and 0.5 + 1.0 kg, but the row has room for
        // one kind. Which of the two is shown isn't settled, so either is accepted.
        const QString battery = group.value(Introduce::BatteryKindColumn);
        QVERIFY2(battery == text("Ogniwa <AA>") || battery == text("Akumulatory kwasowe"), qPrintable(battery));

        // Section III: one row per kind, the entry counted in full in each;
        // no battery gives empty battery cells.
        Rows lighting = parts.at(3).mid(3);
        // The order of the kinds is not part of the check, so the rows are sorted before
        // comparing.
        std::sort(lighting.begin(), lighting.end());
        // From entry 4: count 4, then lightWeight 1.5 ahead of hardwareWeight 2.0. Both kinds
        // carry the full figures, so adding up the rows of this section would count the entry
        // twice.
        const QStringList tail{ number("4,000"), number("1,500"), number("2,000"), text(QString()),
                                number(QString()), number(QString()) };
        QCOMPARE(lighting, Rows({ QStringList{ text(Kind62) } + tail, QStringList{ text(Kind63) } + tail }));

        // Section IV: the lighting entry of other users as a group row; an
        // unknown battery kind gives an empty cell.
        const Rows others = parts.at(4);
        QCOMPARE(others.size(), 4);
        // Entry 5 has no kinds itself; the two listed are those of entry 4, a household entry of
        // the same group. Kinds are gathered per group, whatever the target.
        QStringList listed = others.at(3).value(Introduce::KindsColumn).split(QLatin1Char('\n'));
        listed.sort();
        QCOMPARE(listed, QStringList({ Kind62, Kind63 }));
        QCOMPARE(others.at(3).value(Introduce::GroupColumn), text(Lighting));
        // All figures come from entry 5 alone: 1 piece, 3 kg, 6 batteries of 0.25 kg in total. The
        // unknown battery loses only its name, not its count and mass.
        QCOMPARE(others.at(3).mid(Introduce::CountColumn), QStringList({ number("1,000"), number("3,000"), text(QString()),
                                                    number("6,000"), number("0,250") }));
    }

    void precision_data()
    {
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("mass");
        // The same sums, 5 and 12.5, are printed with either setting. Counts follow the precision
        // too, so five pieces read 5,0 with one decimal.
        QTest::newRow("3 decimals") << 3 << "5,000" << "12,500";
        QTest::newRow("1 decimal") << 1 << "5,0" << "12,5";
    }

    void precision()
    {
        QFETCH(int, precision);
        QFETCH(QString, count);
        QFETCH(QString, mass);
        // Replaces the three decimals from init() and must come before the page is built.
        setPrecision(precision);
        QVERIFY(ModuleDatabase::run(fixture()));
        Introduce report;
        const QList<Rows> parts = tables(page(report, QDate(2024, 1, 1), QDate(2024, 3, 31)));
        // value() gives an empty list for a missing table or row, so a short page fails the
        // comparison instead of reading out of range. The three cells are kinds, count and mass.
        QCOMPARE(parts.value(2).value(3).mid(Introduce::KindsColumn, 3),
                 QStringList({ text("2 Chłodziarki"), number(count), number(mass) }));
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_Introduce)
#include "tst_introduce.moc"
