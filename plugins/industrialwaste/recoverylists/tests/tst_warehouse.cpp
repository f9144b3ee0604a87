/*
 * Checks two reports built on the same stock figures: the plain warehouse stock and the report of
 * stored waste with dry masses, purposes and totals. Each test function starts from one set of
 * storages, releases and corrections, asks a report for a day and reads the rows back from the
 * markup. Table heads are compared with what the reports' own head writers give, and those writers
 * are checked literally in a separate test. A change to the inserted masses therefore has to be
 * carried into both sets of expected rows and the totals.
 */
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "recoverylists/StoredWasteReport.h"
#include "recoverylists/Warehouse.h"
#include "storagebalance/MethodMarkup.h"

#include "testing/DatedFixture.h"
#include "testing/PageReading.h"
#include "testing/WeightRows.h"

#include "CellForms.h"
#include "MarkupCells.h"
#include "TestMain.h"
#include "WrittenMarkup.h"

#include <algorithm>

namespace {

// The rows of the stored-waste table as "number|code|kind|mass|dry mass|purpose":
// number and code centred, kind left, the rest right.
QStringList storedRows(const QString &page)
{
    // The alignments are part of what is read, one for each of the six columns. The expected lists
    // in the tests hold neither the head nor the total row, which are compared separately.
    return alignedRows(page, {QStringLiteral("center"), QStringLiteral("center"), QStringLiteral("left"),
                              QStringLiteral("right"), QStringLiteral("right"), QStringLiteral("right")});
}

// The last row of the stored-waste table: "Razem:" shaded across three
// columns, the two totals, an empty shaded cell under the purposes.
QStringList totalRow(const QString &mass, const QString &dryMass)
{
    // Four cells fill the six columns: three under the label's span, then one each for mass, dry
    // mass and purpose.
    return {QStringLiteral("Razem:|shade bold span 3 right"), mass + QStringLiteral("|right"),
            dryMass + QStringLiteral("|right"), QStringLiteral("|shade bold right")};
}

// The last row of the page's last table.
QStringList lastRow(const QString &page)
{
    // The checks run left to right, so last() is not called on an empty list; a page without
    // tables gives an empty row and a failed comparison.
    const QList<CellForms::Rows> tables = CellForms::tables(page);
    return tables.isEmpty() || tables.last().isEmpty() ? QStringList() : tables.last().last();
}

// Rows of markup, or a table, read as a table: its rows' cell forms.
CellForms::Rows rowsOf(const QString &rows)
{
    // Row writers give bare rows, which need a table around them before they can be read; a
    // finished table is passed on as it is.
    return CellForms::table(rows.startsWith(QStringLiteral("<table"))
                                    ? rows
                                    : QStringLiteral("<table>") + rows + QStringLiteral("</table>"));
}

// The table a typed piece begins (its head), ended, as markup.
QString tableOf(void (*head)(PageContent &))
{
    // The head writer opens the table and leaves it open for rows, so endTable() has to follow it.
    // A plain function pointer is enough because the writers passed here are static members.
    return WrittenMarkup::of([head](PageContent &page) {
        head(page);
        page.endTable();
    });
}

// Whether the rows of the markup's first table are all head rows.
bool allHead(const QString &markup)
{
    const MarkupCells::Table table = MarkupCells::tables(markup).value(0);
    // The emptiness check matters: all_of is true for an empty range, so markup without a table
    // would otherwise pass.
    return !table.isEmpty() && std::all_of(table.cbegin(), table.cend(), [](const MarkupCells::Row &row) {
        return row.head;
    });
}

// The head rows of the markup's first table, as their cells' forms.
CellForms::Rows headOf(const QString &markup)
{
    // Body rows are skipped, so a full page and a table made of the head alone can be compared.
    CellForms::Rows rows;
    const MarkupCells::Table table = MarkupCells::tables(markup).value(0);
    for (const MarkupCells::Row &row : table) {
        if (row.head)
            rows.append(CellForms::forms(row));
    }
    return rows;
}

Document::Values onDay(const QDate &day)
{
    // The key is set even for a null date, which is how the "no date: today" case reaches the
    // report.
    return {{QStringLiteral("date"), day}};
}

} // namespace

// Both reports run on the same rows, so their masses for one day must agree.
class tst_Warehouse : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Stock comes in through management rows of type 7 and goes out through operations of type
        // 6; corrections add to it. The originWeight of 9 on the storages appears in no expected
        // stock, nor does the management of type 1 with its 7. Rows dated 16 March and the large
        // masses on templates would show up plainly if a filter let them in.
        QVERIFY(m_fixture.open(QDate(2025, 3, 15), {
                text("INSERT INTO wastes (id, code, name) VALUES (9001, 'X01', 'A <1>'), (9002, 'X02', 'B'), "
                     "(9003, 'X03', 'C'), (9004, 'X04', 'D')"),
                // 1: storage of 9001; 2 to 5 releases; 6: a template release;
                // 7: a release the day after; 8: a release without a waste;
                // 9: storage of 9004.
                text("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                     "originDate, originWeight, dryWeightA, template, storagepurposeid) VALUES "
                     "(1, 9001, 2, '2025-01-01', 9, 9, NULL, NULL), "
                     "(2, 9001, 6, '2025-03-01', 1.5, NULL, NULL, 15), "
                     "(3, 9003, 6, '2025-03-01', 1.5, 0.5, 0, NULL), "
                     "(4, 9004, 6, '2025-03-02', 1, NULL, NULL, NULL), "
                     "(6, 9001, 6, '2025-03-01', 100, 100, 1, NULL), "
                     "(7, 9001, 6, '2025-03-16', 50, 50, NULL, NULL), "
                     "(8, NULL, 6, '2025-03-10', 0.25, NULL, NULL, NULL), "
                     "(9, 9004, 2, '2025-01-01', 9, 9, NULL, NULL), "
                     "(10, 9001, 2, '2025-01-01', 9, 9, 1, NULL)"),
                text("INSERT INTO industrial_waste_managements (industrialWaste_id, "
                     "industrialWasteManagementType_id, date, weight, dryWeight, storagepurposeid) "
                     "VALUES (1, 7, '2025-03-15', 5, 2, 13), (1, 1, '2025-03-15', 7, 7, NULL), "
                     "(9, 7, '2025-02-01', 1, NULL, NULL), (10, 7, '2025-02-01', 30, 30, NULL)"),
                text("INSERT INTO corrections (date, waste_id, weightA, weightB, DweightA, DweightB) "
                     "VALUES ('2025-03-01', 9002, 2, NULL, NULL, NULL), "
                     "('2025-03-16', 9001, 70, NULL, 70, NULL)"),
        }));
    }

    void cleanup() { m_fixture.close(); }

    // Waste 9001 takes in 5 and releases 1.5, leaving 3,500. Waste 9002 has only a correction of
    // 2, and 9003 only a release of 1.5, so its stock is negative. Waste 9004 takes in 1 and
    // releases 1, and still keeps its row at 0,000. The release without a waste comes first, with
    // empty code and kind.
    void stock_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("rows");

        // Templates and movements after the day change nothing; a missing
        // taken mass counts as none.
        const QStringList onTheDay{text("1|||-0,250"), text("2|X01|A <1>|3,500"),
                                   text("3|X02|B|2,000"), text("4|X03|C|-1,500"),
                                   text("5|X04|D|0,000")};
        QTest::newRow("on the day") << QDate(2025, 3, 15) << text("15-03-2025") << onTheDay;
        // A null date falls back to the fixture's day, 15 March 2025, so heading and rows equal
        // those of the case above.
        QTest::newRow("no date: today") << QDate() << text("15-03-2025") << onTheDay;
        // All movements are dated 2025, so the page keeps its heading and head but has no rows.
        QTest::newRow("before any movement") << QDate(2024, 12, 31) << text("31-12-2024")
                                             << QStringList();
    }

    void stock()
    {
        QFETCH(QDate, day);
        QFETCH(QString, heading);
        QFETCH(QStringList, rows);

        Warehouse document;
        const Document::PageList pages = document.prepare(onDay(day));
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
        const QString page = pages.first().second;
        QCOMPARE(pageReading(page), QStringList(text("Stan magazynu na dzień ") + heading));
        // Compares with the head writer's own output; its texts and widths are spelled out in
        // markup().
        QCOMPARE(headOf(page), headOf(tableOf(&Warehouse::stockTableHead)));
        QCOMPARE(weightRows(page), rows);
        // Nothing may follow the table, unlike a page that closes with notes or signatures.
        QVERIFY(page.endsWith(QStringLiteral("</table>")));
    }

    // The masses repeat those of stock_data(). The total is -0.25 + 3.5 + 2 - 1.5 + 0 = 3,750, and
    // the dry total is 2 - 0.5 = 1,500, where empty dry masses add nothing.
    void stored_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("total");

        // Purposes 13 and 15: the larger id, "-"; a dry mass beside a
        // release without one; a waste without any dry mass an empty cell.
        QTest::newRow("on the day")
                << QDate(2025, 3, 15)
                << QStringList({text("1|||-0,250||"), text("2|X01|A <1>|3,500|2,000|-"),
                                text("3|X02|B|2,000||"), text("4|X03|C|-1,500|-0,500|"),
                                text("5|X04|D|0,000||")})
                << totalRow(QStringLiteral("3,750"), QStringLiteral("1,500"));
        // Without rows the totals are still printed, as 0,000 and not as empty cells.
        QTest::newRow("nothing yet") << QDate(2024, 12, 31) << QStringList()
                                     << totalRow(QStringLiteral("0,000"), QStringLiteral("0,000"));
    }

    void stored()
    {
        QFETCH(QDate, day);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, total);

        const Document::PageList pages = StoredWasteReport().prepare(onDay(day));
        QCOMPARE(pages.size(), 1);
        const QString page = pages.first().second;
        QCOMPARE(pageReading(page), QStringList(text("Informacja o masie i rodzajach odpadów magazynowanych - stan na ")
                                                + day.toString(QStringLiteral("dd-MM-yyyy"))));
        QCOMPARE(headOf(page), headOf(tableOf(&StoredWasteReport::storedWasteTableHead)));
        QCOMPARE(storedRows(page), rows);
        // The total row must be the last one, and the check on the page's end below leaves no room
        // for anything after it.
        QCOMPARE(lastRow(page), total);
        QVERIFY(page.endsWith(QStringLiteral("</tr></table>")));
    }

    // The totals add the stocks as their rows print them: three rows of
    // 0,000 (0.0004 each) total 0,000.
    void printedTotals()
    {
        // The fixture's movements are removed first, so that the three corrections alone make up
        // the stock. Summed unrounded they would give 0.0012, printed as 0,001, which is how a
        // total taken from raw masses would be caught.
        QVERIFY(ModuleDatabase::run({QStringLiteral("DELETE FROM corrections"),
                                     QStringLiteral("DELETE FROM industrial_waste_managements"),
                                     QStringLiteral("DELETE FROM industrial_wastes"),
                                     text("INSERT INTO corrections (date, waste_id, weightA, DweightA) "
                                          "VALUES ('2025-01-01', 9001, 0.0004, 0.0004), "
                                          "('2025-01-01', 9002, 0.0004, 0.0004), "
                                          "('2025-01-01', 9003, 0.0004, 0.0004)")}));
        // No date is given, so the report is for the fixture's day, which lies after the
        // corrections of 1 January.
        const QString page = StoredWasteReport().prepare({}).first().second;
        QCOMPARE(storedRows(page),
                 QStringList({text("1|X01|A <1>|0,000|0,000|"), text("2|X02|B|0,000|0,000|"),
                              text("3|X03|C|0,000|0,000|")}));
        QCOMPARE(lastRow(page), totalRow(QStringLiteral("0,000"), QStringLiteral("0,000")));
    }

    // Calls the static writers directly, without a query, so a failure here points to the markup
    // and not to the stock figures.
    void markup()
    {
        // The heads shaded and centred, the stock's bold; the values escaped.
        QVERIFY(allHead(tableOf(&Warehouse::stockTableHead)));
        // The four widths add up to 100%: 7 + 13 + 60 + 20.
        QCOMPARE(rowsOf(tableOf(&Warehouse::stockTableHead)),
                 CellForms::Rows({{QStringLiteral("Lp.|shade bold 7% center"),
                                   QStringLiteral("Kod odpadu|shade bold 13% center"),
                                   QStringLiteral("Rodzaj odpadu|shade bold 60% center"),
                                   QStringLiteral("Stan magazynu [Mg]|shade bold 20% center")}}));
        // The kind holds angle brackets, which come back as text only if the row writer escapes
        // them.
        const QString weightRow = WrittenMarkup::rows([](PageContent &page) {
            MethodMarkup::wasteWeightRow(page, 1, text("01"), text("A<B>"), text("1,000"));
        });
        QCOMPARE(rowsOf(weightRow),
                 CellForms::Rows({{QStringLiteral("1|center"), QStringLiteral("01|center"),
                                   QStringLiteral("A<B>"), QStringLiteral("1,000|right")}}));
        // The same row read through weightRows, which confirms that the reader used in stock()
        // sees what the writer puts out.
        QCOMPARE(weightRows(QStringLiteral("<table>") + weightRow),
                 QStringList(QStringLiteral("1|01|A<B>|1,000")));
        QCOMPARE(pageReading(WrittenMarkup::of([](PageContent &page) {
                     StoredWasteReport::storedWasteHeading(page, QDate(2025, 3, 15));
                 })),
                 QStringList(text("Informacja o masie i rodzajach odpadów magazynowanych - stan na 15-03-2025")));
        QVERIFY(allHead(tableOf(&StoredWasteReport::storedWasteTableHead)));
        // Six columns this time, again adding up to 100%: 5 + 10 + 41 + 12 + 12 + 20. Unlike the
        // stock's head, the cells are not bold.
        QCOMPARE(rowsOf(tableOf(&StoredWasteReport::storedWasteTableHead)),
                 CellForms::Rows({{QStringLiteral("Lp.|shade 5% center"), QStringLiteral("Kod odpadu|shade 10% center"),
                                   QStringLiteral("Rodzaj odpadu|shade 41% center"),
                                   text("Masa odpadów [Mg]|shade 12% center"),
                                   text("Sucha masa odpadów [Mg s.m.]|shade 12% center"),
                                   QStringLiteral("Cel magazynowania|shade 20% center")}}));
        // The empty dry mass must still give a right-aligned cell, or the purpose would move one
        // column to the left.
        const QString storedRow = WrittenMarkup::rows([](PageContent &page) {
            StoredWasteReport::storedWasteRow(page, 2, text("02"), text("K"), text("1,000"), QString(), text("<R>"));
        });
        QCOMPARE(rowsOf(storedRow), CellForms::Rows({{QStringLiteral("2|center"), QStringLiteral("02|center"),
                                                      QStringLiteral("K"), QStringLiteral("1,000|right"),
                                                      QStringLiteral("|right"), QStringLiteral("<R>|right")}}));
        QCOMPARE(storedRows(QStringLiteral("<table>") + storedRow), QStringList(QStringLiteral("2|02|K|1,000||<R>")));
        Warehouse stock;
        QCOMPARE(stock.name(), text("Stan magazynu"));
        // QCOMPARE needs both sides to be of one type, so the single flag is wrapped as a set of
        // flags.
        QCOMPARE(stock.formGroups(), Document::FormGroups(WasteForm::Date));
        StoredWasteReport stored;
        QCOMPARE(stored.name(), text("Informacja o masie i rodzajach odpadów magazynowanych"));
        QCOMPARE(stored.formGroups(), Document::FormGroups(WasteForm::Date));
    }

private:
    DatedFixture m_fixture;
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class.
VESTRANO_TEST_MAIN(tst_Warehouse)
#include "tst_warehouse.moc"
