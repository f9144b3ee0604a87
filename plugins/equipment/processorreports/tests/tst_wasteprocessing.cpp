/*
 * Runs the same checks on two reports that differ in the operation types they count, Recycling and
 * OtherRecycling. The data function builds its rows once for each report, with that report's
 * accepted and processed types, and the test inserts the operations, renders the report and
 * compares the waste table. The waste entries come from init(), so the rows add operations only.
 * Expected rows name a waste by id, and wasteRow() looks up its code and name in the same database
 * the report reads.
 */
#include "ReportTest.h"

#include "processorreports/OtherRecycling.h"
#include "processorreports/Recycling.h"

#include "TestMain.h"

#include <memory>

using namespace ReportTest;

namespace {

const QDate From(2024, 1, 1);
const QDate To(2024, 3, 31);

// A new report of the class.
Document *create(const QString &report)
{
    // The names are those of the data rows; any name but "Recycling" gives the other report. The
    // caller owns the result.
    if (report == QLatin1String("Recycling"))
        return new Recycling;
    return new OtherRecycling;
}

// One waste's row: the catalogue's code and name (empty without a
// catalogue row) and the two masses.
QStringList wasteRow(int wasteId, const QString &accepted, const QString &processed)
{
    // An id the catalogue lacks finds no row, and the missing value becomes an empty string, which
    // is the text expected in that case.
    const QString code = TestDatabase::scalar(
            QStringLiteral("SELECT code FROM wastes WHERE id=%1").arg(wasteId)).toString();
    const QString name = TestDatabase::scalar(
            QStringLiteral("SELECT name FROM wastes WHERE id=%1").arg(wasteId)).toString();
    // An empty mass stands for a cell without weight, which is not the same as 0,000.
    return { text(code), text(name), number(accepted), number(processed) };
}

// An operation of a waste entry: its entry, type, date and weight.
QString operation(int entry, int type, const QString &date, const QString &weight)
{
    // The date is quoted and the weight is not, so a weight of "NULL" reaches the database as a
    // real NULL and "1.5" as a number.
    return QStringLiteral("INSERT INTO electronic_waste_operations(electronicWaste_id, "
                          "electronicWasteOperationType_id, date, weight) "
                          "VALUES(%1, %2, '%3', %4)").arg(entry).arg(type).arg(date, weight);
}

} // namespace

// The reports on waste accepted for and put to one kind of processing: the
// recycler's (types 7 and 10) and that of other recovery (types 8 and 11).
class tst_WasteProcessing : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Renewed before each data row too, so operations of one row never add to the sums of the
        // next.
        QVERIFY(ModuleDatabase::renew(m_database));
        setPrecision(3);
        // Entries 21 and 22 of waste 1 in two equipment records; 23 to 25 of
        // wastes 2 to 4; 26 of a waste the catalogue lacks; 27 without waste.
        QVERIFY(ModuleDatabase::run(
                { "INSERT INTO electronics(id, electronicProduct_id) VALUES(1, 201), (2, 202)",
                  "INSERT INTO electronic_wastes(id, electronic_id, waste_id) VALUES"
                  "(21, 1, 1), (22, 2, 1), (23, 1, 2), (24, 1, 3), (25, 2, 4), (26, 2, 999999), "
                  "(27, 2, NULL)" }));
    }

    void tableHeads()
    {
        // Both reports share this layout of four columns at 25% each; only the title and the two
        // mass columns differ.
        const auto head = [](const QString &title, const QString &accepted, const QString &processed) {
            return headed({ { heading(title, 4) },
                            { "Kod odpadu|25%", "Nazwa rodzaju odpadu|25%", accepted + "|25%",
                              processed + "|25%" } });
        };
        QCOMPARE(table(typedTable([&](PageContent &page) { OtherRecycling::wasteTableHead(page); })),
                 head("II. DANE DOTYCZĄCE ODPADÓW POCHODZĄCYCH ZE ZUŻYTEGO SPRZĘTU PODDANYCH "
                      "INNYM NIŻ RECYKLING PROCESOM ODZYSKU",
                      "Masa odpadów przyjmowanych do innych niż recykling procesów odzysku (w kg)",
                      "Masa odpadów poddanych innym niż recykling procesom odzysku (w kg)"));
        QCOMPARE(table(typedTable([&](PageContent &page) { Recycling::recyclingWasteTableHead(page); })),
                 head("II. DANE DOTYCZĄCE ODPADÓW POCHODZĄCYCH ZE ZUŻYTEGO SPRZĘTU PODDANYCH RECYKLINGOWI",
                      "Masa odpadów przyjętych do recyklingu [kg]", "Masa odpadów poddanych recyklingowi [kg]"));
    }

    void wastes_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("operations");
        // Each expected row as "waste id;accepted;processed".
        QTest::addColumn<QStringList>("expected");

        // One report with the two operation types it counts, the first for the accepted mass and
        // the second for the processed mass.
        struct Kind
        {
            const char *report;
            int accepted;
            int processed;
        };
        for (const Kind &kind : { Kind{ "OtherRecycling", 8, 11 }, Kind{ "Recycling", 7, 10 } }) {
            const int a = kind.accepted;
            const int p = kind.processed;
            // One operation of 50 for each type from 4 to 12 except the report's own two, so the
            // other report's pair is among them. For Recycling these are 4, 5, 6, 8, 9, 11 and 12.
            // All belong to entry 21, so a type counted by mistake shows up as a row for waste 1.
            QStringList otherTypes;
            for (int type = 4; type <= 12; ++type) {
                if (type != a && type != p)
                    otherTypes.append(operation(21, type, "2024-02-01", "50"));
            }
            // Starts a data row named after the report and fills its first column; the caller
            // streams the operations and the expected rows. The return type is spelled out because
            // a QTestData cannot be copied, and a deduced type would drop the reference.
            const auto row = [&kind](const char *name) -> QTestData & {
                return QTest::addRow("%s: %s", kind.report, name) << QString(kind.report);
            };

            // Entries 21 and 22 are waste 1 in different equipment, so the report makes one row of
            // them: 1.5 + 2.5 = 4,000 accepted.
            row("both types of two records summed per waste")
                    << QStringList{ operation(21, a, "2024-02-01", "1.5"),
                                    operation(22, a, "2024-02-02", "2.5"),
                                    operation(22, p, "2024-02-03", "3") }
                    << QStringList{ "1;4,000;3,000" };
            // Waste 1 carries only the types that do not count, so waste 2 alone is expected.
            row("the other types change nothing")
                    << otherTypes + QStringList{ operation(23, a, "2024-02-01", "1.5"),
                                                 operation(23, p, "2024-02-01", "3") }
                    << QStringList{ "2;1,500;3,000" };
            // The 1 and the 2 fall on the first and last day; the 100 and the 200 lie one day
            // outside.
            row("both bounds counted, the days outside not")
                    << QStringList{ operation(21, a, "2024-01-01", "1"),
                                    operation(21, p, "2024-03-31", "2"),
                                    operation(21, a, "2024-04-01", "100"),
                                    operation(21, p, "2023-12-31", "200") }
                    << QStringList{ "1;1,000;2,000" };
            row("processed only: nothing accepted")
                    << QStringList{ operation(23, p, "2024-02-01", "5") }
                    << QStringList{ "2;0,000;5,000" };
            row("accepted only: nothing processed")
                    << QStringList{ operation(24, a, "2024-02-01", "6") }
                    << QStringList{ "3;6,000;0,000" };
            // An operation without weight leaves the cell empty, while having no operation of a
            // type at all gives 0,000, as the processed mass shows.
            row("accepted without weight: an empty cell")
                    << QStringList{ operation(25, a, "2024-02-01", "NULL") }
                    << QStringList{ "4;;0,000" };
            row("a waste without catalogue row: empty code and name")
                    << QStringList{ operation(26, a, "2024-02-01", "7") }
                    << QStringList{ "999999;7,000;0,000" };
            // The 0 is there for wasteRow() alone: it matches no catalogue row and so gives an
            // empty code and name.
            row("an entry without waste: empty code and name")
                    << QStringList{ operation(27, p, "2024-02-01", "8") }
                    << QStringList{ "0;0,000;8,000" };
            // Inserted as wastes 999999, 3 and 1, expected as 1, 3 and 999999.
            row("rows in waste order")
                    << QStringList{ operation(26, p, "2024-02-01", "1"),
                                    operation(24, a, "2024-02-01", "2"),
                                    operation(21, p, "2024-02-01", "3") }
                    << QStringList{ "1;0,000;3,000", "3;2,000;0,000", "999999;0,000;1,000" };
            row("no operation: the head rows only") << otherTypes << QStringList();
        }
    }

    void wastes()
    {
        QFETCH(QString, report);
        QFETCH(QStringList, operations);
        QFETCH(QStringList, expected);
        QVERIFY(ModuleDatabase::run(operations));

        // create() hands over ownership, so the pointer deletes the report even when a check below
        // fails.
        const std::unique_ptr<Document> document(create(report));
        const QList<Rows> parts = tables(page(*document, From, To));
        // Header, plant, wastes and signatory; the waste table is at 2.
        QCOMPARE(parts.size(), 4);
        Rows expectedRows;
        for (const QString &row : std::as_const(expected)) {
            // split() keeps empty parts by default, so "4;;0,000" still gives three values with an
            // empty one in the middle.
            const QStringList values = row.split(QLatin1Char(';'));
            expectedRows.append(wasteRow(values.at(0).toInt(), values.at(1), values.at(2)));
        }
        QCOMPARE(parts.at(2).mid(2), expectedRows);
        QCOMPARE(parts.at(3).value(0),
                 QStringList({ "head", heading(QStringLiteral("III. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE"), 3) }));
    }

    void precision()
    {
        // Type 8 is the accepted type of OtherRecycling, so the weight belongs in the first mass
        // column and the second one stays at zero.
        QVERIFY(ModuleDatabase::run({ operation(21, 8, "2024-02-01", "1234.5") }));
        setPrecision(1);
        OtherRecycling report;
        QCOMPARE(tables(page(report, From, To)).at(2).mid(2), Rows{ wasteRow(1, "1234,5", "0,0") });
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_WasteProcessing)
#include "tst_wasteprocessing.moc"
