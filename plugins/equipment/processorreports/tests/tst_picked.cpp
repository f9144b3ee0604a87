/*
 * Checks the collector's report against a small register filled by SQL: the markup of part II by
 * itself, the list of collection points, and the sums and kinds per equipment group. The fixtures
 * put records and handovers on the bounds of one fixed quarter and just outside them, so a shifted
 * bound changes the expected rows. The page is read back as a list of tables, and the checks pick
 * a part by its position in that list.
 */
#include "ReportTest.h"

#include "processorreports/Picked.h"

#include "TestMain.h"

using namespace ReportTest;

namespace {

// The quarter used for every page here. The fixtures below use both of these days as counted and
// 31 December 2023 and 1 April 2024 as not counted.
const QDate From(2024, 1, 1);
const QDate To(2024, 3, 31);

// A group's row read back: its text, its kinds and the three masses.
QStringList groupRow(const QString &group, const QString &kinds, const QString &households,
                     const QString &others, const QString &passedOn)
{
    // The first two cells are texts and the other three are numbers; an empty string stands for a
    // blank cell, which differs from "0,000".
    return { text(group), text(kinds), number(households), number(others), number(passedOn) };
}

// The heading and the column heads of part II read back.
const Rows EquipmentHead = headed({
    { heading(QStringLiteral("II. DANE DOTYCZĄCE ZUŻYTEGO SPRZĘTU"), 5) },
    { QStringLiteral("Numer i nazwa grupy wprowadzonego sprzętu, z którego powstał zebrany zużyty sprzęt|rows 2 20%"),
      QStringLiteral("Numer i nazwa rodzaju wprowadzonego sprzętu, z którego powstał zebrany zużyty sprzęt|rows 2 20%"),
      QStringLiteral("Masa zebranego zużytego sprzętu [kg]|span 2"),
      QStringLiteral("Masa zużytego sprzętu przekazanego do prowadzącego zakład przetwarzania [kg]|rows 2 20%") },
    { QStringLiteral("pochodzącego z gospodarstw domowych|20%"),
      QStringLiteral("pochodzącego od użytkowników innych niż gospodarstwa domowe|20%") },
});

} // namespace

// The collector's report on equipment collected and passed on for processing.
class tst_Picked : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        // Three decimals, as the expected masses are written: 12.5 appears as "12,500".
        setPrecision(3);
    }

    void equipmentTable()
    {
        QCOMPARE(table(typedTable([&](PageContent &page) { Picked::collectedEquipmentTableHead(page); })), EquipmentHead);
        // The masses are passed as finished texts, so this covers the layout and the escaping but
        // no summing. The null QString has to come out as an empty cell.
        const QString row = typedRows([&](PageContent &page) { Picked::collectedEquipmentRow(page, "1 Grupa <A>", "2 Kind\n5 Other", "1,000", QString(), "0,000"); });
        QCOMPARE(table(row),
                 Rows({ groupRow("1 Grupa <A>", "2 Kind\n5 Other", "1,000", QString(), "0,000") }));
        // Looked up in the raw markup, because the comparison above works on text that has been
        // read back and shows "<A>" again.
        QVERIFY(row.contains(QLatin1String("1 Grupa &lt;A&gt;")));
    }

    // The page: head, part I, the collection points, part II and part III.
    void collectionPoints()
    {
        // The places belong to users 1 and 2 and have gaps in their ids, while the expected rows
        // are numbered 1, 2, 3: the running number is not the id, and the owner does not limit the
        // list.
        QVERIFY(ModuleDatabase::run(
                { "DELETE FROM hardware_places",
                  "INSERT INTO hardware_places(id, city, street, code, localeNumberA, "
                  "localeNumberB, user_id) VALUES(3, 'Kraków', 'Wąska', '30-001', 3, NULL, 1), "
                  "(4, 'Gdańsk', 'Morska', '80-001', 10, 2, 2), "
                  "(8, 'Łódź', 'Długa', '90-001', 1, 1, 1)" }));
        Picked report;
        const QList<Rows> parts = tables(page(report, From, To));
        QCOMPARE(parts.size(), 5);
        // The expected table is built with the report's own helpers, so this checks which places
        // are listed, in what order and with which values, not the layout of the cells.
        QCOMPARE(parts.at(2),
                 table(typedTable(EquipmentReport::collectionPointsTableHead, [](PageContent &page) {
                     // The missing second number is NULL in the fixture and an invalid QVariant
                     // here.
                     EquipmentReport::collectionPointRow(page, 1, "Kraków", "30-001", "Wąska", 3, QVariant());
                     EquipmentReport::collectionPointRow(page, 2, "Gdańsk", "80-001", "Morska", 10, 2);
                     EquipmentReport::collectionPointRow(page, 3, "Łódź", "90-001", "Długa", 1, 1);
                 })));
        // An empty register: the heading rows of part II only.
        QCOMPARE(parts.at(3), EquipmentHead);
    }

    void groups_data()
    {
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<Rows>("expected");

        // Records 1 and 2 of group 201 collected on the bounds of the period,
        // both with kind 2, one with kind 5; record 3 collected after it.
        const QStringList collected{
            "INSERT INTO electronics(id, operationDate, electronicProduct_id, houseWeight, "
            "otherWeight) VALUES(1, '2024-01-01', 201, 10, 5), (2, '2024-03-31', 201, 2.5, NULL), "
            "(3, '2024-04-01', 201, 100, 100)",
            "INSERT INTO electronics_products(electronic_id, electronicProduct_id) "
            "VALUES(1, 2), (2, 2), (2, 5), (3, 12)" };
        const QString large = QStringLiteral("1 Wielkogabarytowe urządzenia gospodarstwa domowego");
        const QString kinds = QStringLiteral("2 Chłodziarki\n5 Pralki");

        // Households 10 + 2.5 give 12,500. For the others the NULL of record 2 is skipped in the
        // sum, which leaves 5,000. Record 3, one day late, adds neither its 100 nor kind 12, and
        // kind 2 is listed once although two records have it.
        QTest::newRow("records of one group summed, kinds each once")
                << collected << Rows{ groupRow(large, kinds, "12,500", "5,000", "0,000") };
        // Collection and handover are dated separately. Record 4 was collected a day before the
        // period, so its 50 and its kind 19 are left out, yet the handovers of 4 and 0.5 inside
        // the period give group 202 a row with 4,500 passed on.
        QTest::newRow("a handover of a record collected earlier")
                << collected + QStringList{
                       "INSERT INTO electronics(id, operationDate, electronicProduct_id, "
                       "houseWeight) VALUES(4, '2023-12-31', 202, 50)",
                       "INSERT INTO electronics_products(electronic_id, electronicProduct_id) "
                       "VALUES(4, 19)",
                       "INSERT INTO electronic_managements(electronic_id, date, weight, "
                       "electronicManagementOperation_id) VALUES(4, '2024-02-01', 4, 1), "
                       "(4, '2024-03-31', 0.5, 1)" }
                << Rows{ groupRow(large, kinds, "12,500", "5,000", "0,000"),
                                groupRow("2 Małogabarytowe urządzenia gospodarstwa domowego", "",
                                         "0,000", "0,000", "4,500") };
        // Weights 7 and 8 have the right dates but other operations; the two of 9 have operation 1
        // but lie a day outside either bound. The row must equal that of the first case.
        QTest::newRow("operations 2 and 3 and handovers outside the period count nowhere")
                << collected + QStringList{
                       "INSERT INTO electronic_managements(electronic_id, date, weight, "
                       "electronicManagementOperation_id) VALUES(1, '2024-02-01', 7, 2), "
                       "(1, '2024-02-01', 8, 3), (1, '2023-12-31', 9, 1), (2, '2024-04-01', 9, 1)" }
                << Rows{ groupRow(large, kinds, "12,500", "5,000", "0,000") };
        // SQL sums nothing but NULLs to NULL, which prints as a blank cell, whereas the mass
        // passed on is 0,000 without any handover.
        QTest::newRow("household masses all null: an empty cell")
                << QStringList{ "INSERT INTO electronics(id, operationDate, electronicProduct_id, "
                                "houseWeight, otherWeight) VALUES(1, '2024-02-01', 203, NULL, 1)" }
                << Rows{ groupRow("3A Sprzęt teleinformatyczny i telekomunikacyjny - "
                                         "Scentralizowane przetwarzanie danych",
                                         "", "", "1,000", "0,000") };
        // The record has kind 2 attached, but without a group no kinds are looked up. The masses
        // still count, and the group cell holds a single blank.
        QTest::newRow("a record without group: a blank group cell, no kinds")
                << QStringList{ "INSERT INTO electronics(id, operationDate, electronicProduct_id, "
                                "houseWeight, otherWeight) VALUES(1, '2024-02-01', NULL, 1, 2)",
                                "INSERT INTO electronics_products(electronic_id, "
                                "electronicProduct_id) VALUES(1, 2)" }
                << Rows{ groupRow(" ", "", "1,000", "2,000", "0,000") };
        QTest::newRow("no record: the heading rows only") << QStringList() << Rows();
    }

    void groups()
    {
        QFETCH(QStringList, fixture);
        QFETCH(Rows, expected);
        QVERIFY(ModuleDatabase::run(fixture));

        Picked report;
        const QList<Rows> parts = tables(page(report, From, To));
        QCOMPARE(parts.size(), 5);
        // The heading takes three rows, so the group rows start at index 3; with an empty register
        // the rest is an empty list, equal to Rows().
        QCOMPARE(parts.at(3).mid(0, 3), EquipmentHead);
        QCOMPARE(parts.at(3).mid(3), expected);
    }

    // The kinds statement of a group, as run, goes to the module's debug log;
    // the records without group run none.
    void kindsStatementLogged()
    {
        QVERIFY(ModuleDatabase::run(
                { "INSERT INTO electronics(id, operationDate, electronicProduct_id, houseWeight) "
                  "VALUES(1, '2024-02-01', 201, 1), (2, '2024-02-01', NULL, 1)" }));
        // Has to be announced before the page is built. QtTest fails the test if the message never
        // comes, so this is what proves that the statement is logged with the period and the group
        // id filled in.
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral(
                                     "^SELECT DISTINCT r.`index`, r.name .* BETWEEN "
                                     "date\\('2024-01-01'\\) AND date\\('2024-03-31'\\) AND "
                                     "w.electronicProduct_id=201$")));
        Picked report;
        QVERIFY(!page(report, From, To).isEmpty());
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_Picked)
#include "tst_picked.moc"
