/*
 * Tests the yearly product fee report from waste records to printed pages: the figures per
 * product, the markup of its heading, tables and signatures, the blank form and the PDF. Before
 * each test the database is renewed and filled with the same records, which a test may change
 * before it builds the report. The result is then read back, either from the temporary tables as
 * lines of text or from the markup as rows of cells. Some tests bypass the records and hand the
 * builders their input as arguments or as temporary tables made on the spot. Expected amounts
 * follow from the records and rates by hand calculation.
 */
#include "documents/PackagingForm.h"
#include "documents/tests/PrintedReport.h"
#include "productfee/ProductionPriceAmount.h"

#include "MarkupCells.h"
#include "MessageAnswers.h"
#include "PageContent.h"
#include "Paragraph.h"
#include "ToolOutput.h"
#include "WrittenMarkup.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// 2014, with the seeded levels (default 60/55; 150 recycling 22,5; 450 60;
// 2430 75/15): plastics and paper placed on the market and recovered, one
// plastics record of the year before, and tyres (no packaging).
const QStringList Fixture{
    "INSERT INTO packaging_wastes(packagingProduct_id, packagingWasteOperation_id, date, weightA, weightB, "
    "recoveryDuty, recyclingDuty) VALUES"
    "(150, 1, '2014-01-01', 1000, 100, 1000, 1000), (150, 2, '2014-06-01', 150, NULL, NULL, NULL), "
    "(450, 1, '2014-12-31', 3000, NULL, 3000, 3000), (450, 2, '2014-06-02', 1500, NULL, NULL, NULL), "
    "(450, 4, '2014-06-03', 300, NULL, NULL, NULL), (150, 1, '2013-12-31', 999, NULL, 999, 999), "
    "(2430, 1, '2014-03-01', 200, NULL, 200, 200), (2430, 6, '2014-03-02', 100, NULL, NULL, NULL), "
    "(2430, 3, '2014-03-03', 20, NULL, NULL, NULL)",
};

// The temporary tables the computation is asked to fill here. The name also selects the kind of
// product in fill(): this first one gets packaging, any other name gets the remaining products.
const QString Packaging = QStringLiteral("t__production_price_amount_a");
const QString Products = QStringLiteral("t__production_price_amount_aa");

// Computes one table for a whole calendar year, both end days included: the fixture's records of
// 2014-01-01 and 2014-12-31 count, that of 2013-12-31 does not. The argument 1 or 0 parts
// packaging from other products, so 150 and 450 land in one table and 2430 in the other.
void fill(const QString &table, int year)
{
    ProductionPriceAmount::sumRecords(QDate(year, 1, 1), QDate(year, 12, 31));
    ProductionPriceAmount::fillProductTable(table, QDate(year, 1, 1), QDate(year, 12, 31),
                                            table == Packaging ? 1 : 0, year);
}

// The rows of a figures table in stored order: id, then C2 to C15, NULL as "-".
QStringList figures(const QString &table)
{
    // A failed query gives one line of its own instead of an empty list, so a test that expects no
    // rows, such as refilling(), cannot pass because the table is missing.
    QStringList rows;
    QSqlQuery query;
    if (!query.exec(QStringLiteral("SELECT * FROM ") + table))
        return {QStringLiteral("no table")};
    while (query.next()) {
        QStringList values{query.value(QStringLiteral("product_id")).toString()};
        // Columns are read by name, so their position in the table does not matter. Numbers are
        // turned to text from doubles, which drops trailing zeros: 22.5 stays 22.5 and 1000.0
        // becomes 1000, the form the expected lines use.
        for (int column = 2; column <= 15; ++column) {
            const QVariant value = query.value(QStringLiteral("C%1").arg(column));
            values.append(value.isNull() ? QStringLiteral("-") : QString::number(value.toDouble()));
        }
        rows.append(values.join(QLatin1Char(' ')));
    }
    return rows;
}

using Column = ProductionPriceAmount::PackagingColumn;
using Table = MarkupCells::Table;

// The table of the markup after the heading ("Tabela 1"); empty for none.
Table tableAfter(const QString &markup, const QString &heading)
{
    // Cutting the markup at the heading makes the first table found the one that follows it.
    // Without a heading, or with no table after it, the result is an empty table, so a size check
    // in the test fails instead of an index running out of range.
    const qsizetype at = markup.indexOf(heading);
    return at < 0 ? Table() : MarkupCells::tables(markup.mid(at)).value(0);
}

// The texts of a row's cells with their rows spanned where more than one:
// "4000,00^2".
QStringList spannedTexts(const MarkupCells::Row &row)
{
    // A cell that spans several rows is written once, in its first row, and is absent from the
    // rows below. Marking the span lets one comparison check both the amount and how many rows it
    // covers; a span of 1 adds nothing.
    QStringList texts;
    for (const MarkupCells::Cell &cell : row.cells)
        texts.append(cell.text + (cell.rowSpan > 1 ? QLatin1Char('^') + QString::number(cell.rowSpan) : QString()));
    return texts;
}

// The rows the writer writes into a typed page's table, read into their cells.
Table rowsOf(const WrittenMarkup::Writer &write)
{
    // A builder that writes no rows, as for an empty list of fees, yields an empty table here, so
    // callers can compare sizes without a special case.
    return MarkupCells::tables(WrittenMarkup::of(write, true)).value(0);
}

// A head of the report's tables written into a typed page.
QString headOf(void (*write)(PageContent &page))
{
    // The table is left open after its head, so the text is a prefix of the full table and can be
    // searched for in a report where body rows follow. The plain function pointer lets the static
    // builders be passed by address.
    return WrittenMarkup::openTable(WrittenMarkup::Writer(write));
}

// The dotted lines and captions that end the report, as its list writes them.
QString writtenSignatures()
{
    return WrittenMarkup::of([](PageContent &page) { ProductionPriceAmount::feeReportSignatures(page); });
}

// The texts of the paragraphs and headings of the markup, in order.
QStringList paragraphTexts(const QString &markup)
{
    // The back reference \1 makes a paragraph end at its own closing tag, and the lazy middle part
    // keeps two neighbouring paragraphs from being taken as one. Group 3 is the content; groups 1
    // and 2 are the tag name and its attributes.
    static const QRegularExpression paragraph(QStringLiteral("<(p|h2)( [^>]*)?>(.*?)</\\1>"));
    QStringList texts;
    for (const QRegularExpressionMatch &match : paragraph.globalMatch(markup))
        texts.append(match.captured(3));
    return texts;
}

// The body rows of a table: those after its head rows.
Table bodyOf(const Table &table)
{
    // Head rows are told by their mark and not by a count of three, so a row that lost its mark
    // would show up among the body rows and fail the comparison.
    Table body;
    for (const MarkupCells::Row &row : table) {
        if (!row.head)
            body.append(row);
    }
    return body;
}

// The body rows of the table after the heading as the texts of their cells
// joined by "|", a spanning cell's text followed by its span: "526,50^2".
QStringList shownRows(const QString &markup, const QString &heading)
{
    // Gives one line per product, for example "1|name|204,75|526,50^2|926,25^2" and then
    // "2|name|195,00": the second line is shorter because the two last cells of the first reach
    // down over it.
    QStringList shown;
    for (const MarkupCells::Row &row : bodyOf(tableAfter(markup, heading)))
        shown.append(spannedTexts(row).join(QLatin1Char('|')));
    return shown;
}

// Names as the seeded products 150 and 450 carry them. The tyres' text below joins two cells, the
// name and the PKWiU symbol, with the same bar that shownRows() puts between cells.
const QString Plastics = QStringLiteral("Opakowania z tworzyw sztucznych");
const QString Paper = QStringLiteral("Opakowania z papieru i tektury");
// As printed: the cells' texts are read back from the escaped markup.
const QString Tyres = QStringLiteral("opony nowe pneumatyczne z gumy, w rodzaju stosowanych w autobusach i samochodach "
                                     "ciężarowych, o współczynniku obciążenia <=121|25.11.13-55.00");

// The fees of the rows of a fee table: recycling (C2) and recovery (C3).
using Fees = QList<std::pair<double, double>>;

// Makes the two fee tables anew with a product per row of fees.
bool setFees(const Fees &packaging, const Fees &products)
{
    // The old tables are dropped first because a temporary table lives as long as the connection:
    // a test that sets fees several times, as variedFeesAddUp() does, would otherwise fail to
    // create them or keep earlier rows.
    if (!ModuleDatabase::run({"DROP TABLE IF EXISTS t__production_price_amount_d",
                              "DROP TABLE IF EXISTS t__production_price_amount_e",
                              "CREATE TEMP TABLE t__production_price_amount_d (product_id INTEGER, product_name TEXT, "
                              "C2 REAL, C3 REAL, C4 REAL, price REAL)",
                              "CREATE TEMP TABLE t__production_price_amount_e (product_id INTEGER, product_name TEXT, "
                              "pkwiu TEXT, C2 REAL, C3 REAL, C4 REAL, price REAL)"}))
        return false;
    // Both tables take the same columns, so one insert statement serves them; the symbol column of
    // the second is left out and stays NULL. The pairs hold pointers, which spares copying the two
    // lists into the initializer list.
    for (const auto &[table, fees] : {std::pair{"d", &packaging}, std::pair{"e", &products}}) {
        QSqlQuery insert;
        insert.prepare(QStringLiteral("INSERT INTO t__production_price_amount_%1(product_id, product_name, C2, C3, C4, "
                                      "price) VALUES (?, ?, ?, ?, ?, 1)").arg(QLatin1String(table)));
        for (qsizetype row = 0; row < fees->size(); ++row) {
            // The pair is stored with recycling first, as C2, then recovery as C3 and their
            // unrounded sum as C4. That raw sum can differ from the sum of the printed amounts,
            // which is the difference feesMismatch() looks for: 0.125 and 0.125 make 0.25, but
            // print as 0,13 each, 0,26 together.
            const auto &[recycling, recovery] = fees->at(row);
            for (const QVariant &value : {QVariant(int(row + 1)), QVariant(QStringLiteral("P%1").arg(row + 1)),
                                          QVariant(recycling), QVariant(recovery), QVariant(recycling + recovery)})
                insert.addBindValue(value);
            // Executing the query resets the position for added values, so the next round of the
            // loop binds again from the first placeholder.
            if (!insert.exec())
                return false;
        }
    }
    return true;
}

// An amount as it prints, in grosze.
qint64 grosze(const QString &printed)
{
    // Works in whole numbers so that sums are exact: "926,25" becomes 92625. It relies on two
    // decimals always being printed, and a text that is no number counts as 0. 64 bits are needed,
    // since 32 would end at 21 474 836,47 zł and the tests go up to about 10^12 zł.
    return QString(printed).remove(QLatin1Char(',')).toLongLong();
}

// What does not add up in the fee tables printed from the fees, or nothing:
// each fee prints rounded on its own, the recovery fee of all packaging as
// the sum of the unrounded shares rounded once, and every total is the sum of
// the printed amounts beside it.
QString feesMismatch(const Fees &packaging, const Fees &products)
{
    // The row count is compared first, so the loop below may index the fees by row. The cells of a
    // Table 4 row are number, name, recycling and, in the first row alone, recovery and total.
    const Table four = rowsOf([](PageContent &page) { ProductionPriceAmount::packagingFeeRows(page, true); });
    if (four.size() != packaging.size())
        return QStringLiteral("Table 4: %1 rows for %2 products").arg(four.size()).arg(packaging.size());
    qint64 recycling = 0;
    // Two sums run side by side: the printed recycling amounts in grosze, already rounded, and the
    // recovery shares as unrounded reals. Three shares of 0.004 zł show why: rounded one by one
    // they give 0,00, but summed first they give 0.012 and print as 0,01.
    double shares = 0;
    for (qsizetype row = 0; row < four.size(); ++row) {
        const QStringList cells = MarkupCells::texts(four.at(row));
        if (cells.value(2) != Document::valueText(packaging.at(row).first))
            return QStringLiteral("Table 4 row %1: recycling %2").arg(row + 1).arg(cells.value(2));
        recycling += grosze(cells.value(2));
        shares += packaging.at(row).second;
    }
    // With no packaging there is no first row to carry the common recovery fee and the total, so
    // there is nothing to check.
    if (!four.isEmpty()) {
        const QStringList first = MarkupCells::texts(four.first());
        if (first.value(3) != Document::valueText(shares))
            return QStringLiteral("Table 4: recovery %1, not %2").arg(first.value(3), Document::valueText(shares));
        // Compared in grosze, as the printed total must equal the printed parts. For three
        // products of 0.125 and 0.125 the parts are 3 * 0,13 = 0,39 and 0.375 rounded to 0,38, so
        // the total has to be 0,77 and not the 0,75 of the raw fees.
        if (grosze(first.value(4)) != recycling + grosze(first.value(3)))
            return QStringLiteral("Table 4: Razem %1 under recycling %2 and recovery %3")
                    .arg(first.value(4), QString::number(recycling), first.value(3));
    }
    int row = 0;
    for (const MarkupCells::Row &printed :
         rowsOf([](PageContent &page) { ProductionPriceAmount::productFeeRows(page, true); })) {
        const QStringList cells = MarkupCells::texts(printed);
        // Reading past the end of the list gives a pair of zeros instead of failing, so surplus
        // rows are still processed and are caught here or by the count at the end. The increment
        // also makes the row number in the messages start at 1.
        const auto &[recyclingFee, recoveryFee] = products.value(row++);
        // Table 5 has its own column order: number, name, symbol, total, recovery, recycling.
        // Recovery stands before recycling, the reverse of Table 4 and of the stored pair, so the
        // two must not be compared by the same indexes.
        if (cells.value(4) != Document::valueText(recoveryFee) || cells.value(5) != Document::valueText(recyclingFee))
            return QStringLiteral("Table 5 row %1: %2").arg(row).arg(cells.join(QLatin1Char('|')));
        if (grosze(cells.value(3)) != grosze(cells.value(4)) + grosze(cells.value(5)))
            return QStringLiteral("Table 5 row %1: ogółem %2 under %3 and %4")
                    .arg(QString::number(row), cells.value(3), cells.value(4), cells.value(5));
    }
    // Rows that are missing altogether never enter the loop, so they are found by comparing the
    // count. An empty text means that everything adds up.
    return row == products.size() ? QString()
                                  : QStringLiteral("Table 5: %1 rows for %2 products").arg(row).arg(products.size());
}

// Ignores the debug line Table 5 writes for each row.
void ignorePrices(qsizetype rows)
{
    // One announcement is needed per row: Qt Test takes each for a single message, and it fails
    // the test if an announced message does not come. The call therefore also checks that a line
    // is written for every product, and it must stand before the rows are built.
    for (qsizetype row = 0; row < rows; ++row)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^price ")));
}

} // namespace

// The product fee report: its computation per product, its builders, Table 1 and the blank form.
class tst_ProductionPriceAmount : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and before each row of its data, so a test may
    // delete or change records freely without affecting the next one.
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        QVERIFY(ModuleDatabase::run(Fixture));
    }

    void cleanup()
    {
        // Releases the database after each test. blankForm() has already done so by then, and
        // resetting an empty pointer does nothing.
        m_database.reset();
    }

    void document()
    {
        // The constructor argument chooses between the filled report and the blank form. Both
        // share name and orientation, but only the report asks the user for something, namely the
        // year; the blank form offers no groups of input at all.
        ProductionPriceAmount report(false);
        ProductionPriceAmount form(true);
        QCOMPARE(report.name(), QStringLiteral("Wysokość należnej opłaty produktowej"));
        QCOMPARE(form.name(), report.name());
        QCOMPARE(report.orientation(), 1);
        QCOMPARE(form.orientation(), 1);
        QCOMPARE(report.formGroups(), Document::FormGroups(PackagingForm::Year));
        QVERIFY(!form.formGroups());
    }

    void packagingFigures()
    {
        // For product 150 the recovery figures are common to all packaging: 150 + 1500 + 300 =
        // 1950 kg recovered of 4000 gives 48.75 %, and 1950 - 60 % of 4000 = -450. Recycling is
        // its own: 150 of 1000 kg is 15 %, and 150 - 22.5 % of 1000 = -75. The 999 kg of 2013 do
        // not appear.
        fill(Packaging, 2014);
        // Recovery duty, recovery and its levels for all packaging together.
        QCOMPARE(figures(Packaging),
                 (QStringList{"150 1000 100 4000 1000 1950 1950 150 150 60 22.5 48.75 15 -450 -75",
                              "450 3000 0 4000 3000 1950 1950 1500 1500 60 60 48.75 50 -450 -300"}));
    }

    void productFigures()
    {
        // A product that is no packaging keeps its own recovery figures: 100 + 20 = 120 kg of 200
        // is 60 %, and against the required 75 % it lacks 150 - 120 = 30 kg. Only the 20 kg of
        // operation 3 count as recycled, 10 % of 200, which is 10 kg less than the required 15 %.
        fill(Products, 2014);
        QCOMPARE(figures(Products), QStringList{"2430 200 0 200 200 120 120 20 20 75 15 60 10 -30 -10"});
    }

    void levels_data()
    {
        // Each case changes the level rows of product 2430 or of product 0, which holds the
        // defaults 60 and 55. Recovery and recycling fall back separately: a level of 0 or NULL is
        // replaced on its own while the other one stays.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("levels");
        QTest::newRow("own levels") << QString() << "75 15";
        QTest::newRow("a level of 0 takes the default")
                << "UPDATE packaking_needed_levels SET recovery=0 WHERE packaking_product_id=2430 AND year=2014"
                << "60 15";
        QTest::newRow("an empty level takes the default")
                << "UPDATE packaking_needed_levels SET recycling=NULL WHERE packaking_product_id=2430 AND year=2014"
                << "75 55";
        QTest::newRow("no level row: both defaults")
                << "DELETE FROM packaking_needed_levels WHERE packaking_product_id=2430" << "60 55";
        QTest::newRow("no default row either")
                << "DELETE FROM packaking_needed_levels WHERE packaking_product_id IN (0, 2430)" << "0 0";
    }

    void levels()
    {
        QFETCH(QString, change);
        QFETCH(QString, levels);
        // The first case has no change, and its empty text must not be run as a statement.
        if (!change.isEmpty())
            QVERIFY(ModuleDatabase::run({change}));
        fill(Products, 2014);
        // SQLite writes joined reals with a decimal part, as in "75.0 15.0", so the ".0" is
        // removed before comparing. This suits the whole-number levels used in these cases.
        QCOMPARE(ModuleDatabase::column(QStringLiteral("SELECT C10 || ' ' || C11 FROM ") + Products).value(0)
                         .toString()
                         .remove(QStringLiteral(".0")),
                 levels);
    }

    void refilling()
    {
        // Filling twice must leave two rows and not four: the table outlives a run within the
        // session, so each run has to replace what the former one wrote.
        fill(Packaging, 2014);
        fill(Packaging, 2014);
        QCOMPARE(figures(Packaging).size(), 2);
        // A year without records empties both tables.
        fill(Packaging, 2015);
        // The fixture has no records in 2015, and figures() would return "no table" for a missing
        // one, so the empty lists prove that the tables exist and hold nothing.
        fill(Products, 2015);
        QCOMPARE(figures(Packaging), QStringList());
        QCOMPARE(figures(Products), QStringList());
    }

    void staleTable()
    {
        // A table of the same name with other columns gives way to the report's own.
        QVERIFY(ModuleDatabase::run({"CREATE TEMP TABLE t__production_price_amount_aa (product_id INTEGER)"}));
        // The leftover table has a single column, so the full row expected below can appear only
        // if the table was made anew and not just emptied.
        fill(Products, 2014);
        QCOMPARE(figures(Products), QStringList{"2430 200 0 200 200 120 120 20 20 75 15 60 10 -30 -10"});
    }

    void tableOne()
    {
        // The company's data is read from the single remaining user row, here with the id 3. Its
        // name contains characters that are special in markup, so that the heading comparison
        // below also covers their escaping.
        QVERIFY(ModuleDatabase::run({"DELETE FROM users", "INSERT INTO users(id, baseName, baseStreet, "
                                     "baseLocaleNumberA, baseLocaleNumberB, baseCode, baseCity, basePhone, baseRegon) "
                                     "VALUES(3, 'Firma <Test> & Syn', 'Polna', '12', '4', '00-950', 'Warszawa', "
                                     "'22 123', '123456785')"}));
        ProductionPriceAmount report(false);
        const Document::PageList pages = report.prepare({{QStringLiteral("dateYear"), 2014}});
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
        const QString markup = pages.first().second;
        // The expected beginning is produced by the same builders as the report uses, so this
        // checks which values reach the heading and that Table 1 follows it directly. The
        // heading's own content is checked in heading().
        QVERIFY(markup.startsWith(WrittenMarkup::openTable([](PageContent &page) {
            ProductionPriceAmount::feeFormHeading(page, false, 2014, "Firma <Test> & Syn", "Polna", "12", "4", "00-950",
                                                  "Warszawa", "22 123", "123456785");
            ProductionPriceAmount::packagingTableHead(page);
        })));
        // Five rows are the three head rows and one row each for plastics and paper. The fixture's
        // tyres are missing, as they are no packaging.
        const Table table = tableAfter(markup, QStringLiteral("Tabela 1"));
        QCOMPARE(table.size(), 5); // three head rows
        // The recovery columns of the first row span both rows.
        QCOMPARE(spannedTexts(table.at(3)),
                 QStringList({"1", Plastics, "1000,00", "100,00", "4000,00^2", "1000,00", "1950,00^2", "1950,00^2",
                              "150,00", "150,00", "60,00^2", "22,50", "48,75^2", "15,00", "-450,00^2", "-75,00"}));
        // The widths make up the full line: 3 + 13 + 14 * 6 = 100. A changed width in one column
        // has to be balanced in another.
        QCOMPARE(MarkupCells::widths(table.at(3)), QList<int>({3, 13}) + QList<int>(14, 6));
        const MarkupCells::Row second = table.at(4);
        // Six cells of the first row, the recovery duty, the two recovered masses, the two
        // recovery levels and the recovery difference, reach down into this row. It therefore
        // holds only the remaining ones, and its last cell is the recycling difference 1500 - 60 %
        // of 3000 = -300.
        QCOMPARE(second.cells.size(), Column::PackagingColumnCount - 6);
        QCOMPARE(second.cells.first().text, QStringLiteral("2"));
        QCOMPARE(second.cells.last().text, QStringLiteral("-300,00"));
        QVERIFY(markup.contains(QLatin1String("</table><break/>")));
        QVERIFY(markup.endsWith(writtenSignatures()));
    }

    // Table 2: recovery by packaging kind, C2 the whole recovery (= C9).
    void tableTwo_data()
    {
        // The eight figures of a row are the total, operation 2, operation 3, both together as
        // recycling, then operations 4, 5 and 6, and the total again. The rows are five kinds in a
        // fixed order with a sum row for the metals after its two kinds, one more kind, and the
        // sum of all.
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("figures");
        const QString zeros = QStringLiteral("0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00");
        QTest::newRow("fixture") << QStringList()
                                 << QStringList{zeros,
                                                "150,00|150,00|0,00|150,00|0,00|0,00|0,00|150,00",
                                                "1800,00|1500,00|0,00|1500,00|300,00|0,00|0,00|1800,00",
                                                zeros, zeros, zeros, zeros,
                                                "1950,00|1650,00|0,00|1650,00|300,00|0,00|0,00|1950,00"};
        // The weights are powers of two, so that each sum tells which records went into it: 31 for
        // the metals is 1 + 2 + 4 + 8 + 16, and 127 for all adds 32 and 64. The NULL weight must
        // count as 0, and the 1000 kg dated 2015-01-01 must stay out.
        QTest::newRow("every operation")
                << QStringList{"DELETE FROM packaging_wastes",
                               "INSERT INTO packaging_wastes(packagingProduct_id, packagingWasteOperation_id, date, "
                               "weightA) VALUES (220, 2, '2014-02-01', 1), (220, 3, '2014-02-01', 2), "
                               "(220, 4, '2014-02-01', 4), (320, 5, '2014-02-01', 8), (320, 6, '2014-02-01', 16), "
                               "(320, 6, '2014-02-01', NULL), (610, 2, '2014-02-01', 32), (520, 3, '2014-02-01', 64), "
                               "(320, 2, '2015-01-01', 1000)"}
                << QStringList{"64,00|0,00|64,00|64,00|0,00|0,00|0,00|64,00", zeros, zeros,
                               "7,00|1,00|2,00|3,00|4,00|0,00|0,00|7,00",
                               "24,00|0,00|0,00|0,00|0,00|8,00|16,00|24,00",
                               "31,00|1,00|2,00|3,00|4,00|8,00|16,00|31,00",
                               "32,00|32,00|0,00|32,00|0,00|0,00|0,00|32,00",
                               "127,00|33,00|66,00|99,00|4,00|8,00|16,00|127,00"};
        // Each 1,005 kg prints 1,01 (the real under it, 1,00499…, not):
        // the whole recycling 2,02 and recovery 3,03 of the printed masses.
        QTest::newRow("masses of a half")
                << QStringList{"DELETE FROM packaging_wastes",
                               "INSERT INTO packaging_wastes(packagingProduct_id, packagingWasteOperation_id, date, "
                               "weightA) VALUES (520, 2, '2014-02-01', 1.005), (520, 3, '2014-02-01', 1.005), "
                               "(520, 4, '2014-02-01', 1.005)"}
                << QStringList{"3,03|1,01|1,01|2,02|1,01|0,00|0,00|3,03", zeros, zeros, zeros, zeros, zeros, zeros,
                               "3,03|1,01|1,01|2,02|1,01|0,00|0,00|3,03"};
        // What is left are the placing on the market of the two packaging kinds and the records of
        // 2430, which is no packaging. Neither belongs in this table, yet all eight rows are still
        // printed with zeros.
        QTest::newRow("other products and placing on the market only")
                << QStringList{"DELETE FROM packaging_wastes WHERE packagingWasteOperation_id<>1 AND "
                               "packagingProduct_id IN (150, 450)"}
                << QStringList(8, zeros);
    }

    void tableTwo()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, figures);
        // An empty list stands for the unchanged fixture.
        if (!changes.isEmpty())
            QVERIFY(ModuleDatabase::run(changes));
        ProductionPriceAmount report(false);
        const QString markup = report.prepare({{QStringLiteral("dateYear"), 2014}}).value(0).second;
        // A page break must stand directly between the end of Table 1 and the head of this table.
        QVERIFY(markup.contains(QStringLiteral("</table><break/>")
                                + headOf(&ProductionPriceAmount::packagingRecoveryTableHead)));
        const Table table = tableAfter(markup, QStringLiteral("Tabela 2"));
        QCOMPARE(table.size(), 3 + 8);
        QCOMPARE(bodyOf(table).size(), 8);
        QStringList shown;
        for (const MarkupCells::Row &row : bodyOf(table)) {
            // The eight figures close each row.
            const QStringList texts = MarkupCells::texts(row);
            // The number of cells before the figures varies: one for a wide label, two where the
            // group label stands in front. Counting the eight from the end works for both.
            shown.append(texts.mid(texts.size() - 8).join(QLatin1Char('|')));
        }
        QCOMPARE(shown, figures);
        // The report's own labels, the metals' group label once.
        QVERIFY(MarkupCells::texts(table.at(7)).contains(QStringLiteral("Opakowania ze stali, w tym blachy stalowej")));
        // The label is printed in the first of the metals' rows and spans the group, so a second
        // occurrence would mean that it was repeated in a row it already covers.
        QCOMPARE(markup.count(QLatin1String("Opakowania z metali")), 1);
        QVERIFY(markup.contains(QStringLiteral("</tr></table><break/>")));
        // Generated again in the same session, the table is the same.
        QCOMPARE(report.prepare({{QStringLiteral("dateYear"), 2014}}).value(0).second, markup);
    }

    // Table 3: other products with only their own levels of the year.
    void tableThree_data()
    {
        // A row holds number, name, symbol and 13 figures. These are the columns C2 to C15 without
        // C3, which only Table 1 shows.
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QList<QStringList>>("rows");
        const QStringList name{"opony nowe pneumatyczne z gumy, w rodzaju stosowanych w autobusach i samochodach "
                               "ciężarowych, o współczynniku obciążenia <=121",
                               "25.11.13-55.00"};
        QTest::newRow("fixture") << QStringList()
                                 << QList<QStringList>{QStringList("1") + name
                                                       + QStringList{"200,00", "200,00", "200,00", "120,00", "120,00",
                                                                     "20,00", "20,00", "75,00", "15,00", "60,00",
                                                                     "10,00", "-30,00", "-10,00"}};
        // Without a level row this table shows 0,00 as the required level, although levels()
        // expects 60 and 55 in the figures table for the same product. With nothing placed on the
        // market the achieved levels are 0,00 too, and the whole 120 and 20 kg count as surplus.
        QTest::newRow("no level row, recovery only, levels not defaulted")
                << QStringList{"DELETE FROM packaking_needed_levels WHERE packaking_product_id=2430",
                               "DELETE FROM packaging_wastes WHERE packagingProduct_id=2430 AND "
                               "packagingWasteOperation_id=1"}
                << QList<QStringList>{QStringList("1") + name
                                      + QStringList{"0,00", "0,00", "0,00", "120,00", "120,00", "20,00", "20,00",
                                                    "0,00", "0,00", "0,00", "0,00", "120,00", "20,00"}};
        QTest::newRow("no product") << QStringList{"DELETE FROM packaging_wastes WHERE packagingProduct_id=2430"}
                                    << QList<QStringList>();
    }

    void tableThree()
    {
        QFETCH(QStringList, changes);
        QFETCH(QList<QStringList>, rows);
        if (!changes.isEmpty())
            QVERIFY(ModuleDatabase::run(changes));
        ProductionPriceAmount report(false);
        const QString markup = report.prepare({{QStringLiteral("dateYear"), 2014}}).value(0).second;
        QVERIFY(markup.contains(QStringLiteral("</table><break/>")
                                + headOf(&ProductionPriceAmount::productRecoveryTableHead)));
        const Table table = tableAfter(markup, QStringLiteral("Tabela 3"));
        QList<QStringList> shown;
        // Starts after the three head rows. If the year has no such products, the loop does not
        // run and the empty list is compared.
        for (int row = 3; row < table.size(); ++row)
            shown.append(MarkupCells::texts(table.at(row)));
        QCOMPARE(shown, rows);
        // Looks for the end of this very table, by searching from its heading, because the tables
        // before it close in the same way.
        const qsizetype end = markup.indexOf(QLatin1String("</table>"), markup.indexOf(QLatin1String("Tabela 3")));
        QVERIFY(markup.mid(end).startsWith(QLatin1String("</table><break/>")));
        // Packaging never shows here.
        for (const QStringList &row : shown)
            QVERIFY(!row.join(QString()).contains(QLatin1String("Opakowania")));
    }

    // Tables 4 and 5: the fee due in zł, the shortfalls times the rates
    // (150 2,73, 450 0,65, 2430 2,18 zł per kg).
    void feeTables_data()
    {
        // A packaging row is number, name and recycling fee, with the recovery fee and the total
        // in the first row only. A product row is number, name, symbol, total, recovery and
        // recycling.
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("packaging");
        QTest::addColumn<QStringList>("products");
        // Shortfall of recovery of all packaging 4000 * 60% - 1950 = 450 kg,
        // shared as 1000 * 2,73 + 3000 * 0,65 over 4000.
        QTest::newRow("fixture") << QStringList()
                                 << QStringList{"1|" + Plastics + "|204,75|526,50^2|926,25^2", "2|" + Paper + "|195,00"}
                                 << QStringList{"1|" + Tyres + "|87,20|65,40|21,80"};
        QTest::newRow("no packaging, no products")
                << QStringList{"DELETE FROM packaging_wastes WHERE packagingProduct_id IN (150, 450, 2430)"}
                << QStringList() << QStringList();
        // The added 1000 kg raise the recovery to 2950 kg, more than the required 2400, so the
        // recovery fee is 0,00. Operation 5 is no recycling, so the recycling fees stay, and their
        // sum 204,75 + 195,00 is the total.
        QTest::newRow("surplus of recovery")
                << QStringList{"INSERT INTO packaging_wastes(packagingProduct_id, packagingWasteOperation_id, date, "
                               "weightA) VALUES (450, 5, '2014-07-01', 1000)"}
                << QStringList{"1|" + Plastics + "|204,75|0,00^2|399,75^2", "2|" + Paper + "|195,00"}
                << QStringList{"1|" + Tyres + "|87,20|65,40|21,80"};
        // Without a mass placed on the market nothing is required, so no shortfall arises,
        // whatever was recovered. The products still get their rows, as they have other records in
        // the year.
        QTest::newRow("nothing placed on the market")
                << QStringList{"DELETE FROM packaging_wastes WHERE packagingWasteOperation_id=1"}
                << QStringList{"1|" + Plastics + "|0,00|0,00^2|0,00^2", "2|" + Paper + "|0,00"}
                << QStringList{"1|" + Tyres + "|0,00|0,00|0,00"};
        // 450 shares nothing of the recovery fee: 450 * 1000 * 2,73 / 4000.
        QTest::newRow("no rate")
                << QStringList{"DELETE FROM packaking_production_prices WHERE packaking_product_id IN (450, 2430)"}
                << QStringList{"1|" + Plastics + "|204,75|307,13^2|511,88^2", "2|" + Paper + "|0,00"}
                << QStringList{"1|" + Tyres + "|0,00|0,00|0,00"};
        // Plastics recycled 250 kg of 225 required; tyres recovered 220 of
        // 150. The recovery shortfall of packaging falls to 350 kg.
        QTest::newRow("shortfalls floored")
                << QStringList{"INSERT INTO packaging_wastes(packagingProduct_id, packagingWasteOperation_id, date, "
                               "weightA) VALUES (150, 3, '2014-07-01', 100), (2430, 4, '2014-03-04', 100)"}
                << QStringList{"1|" + Plastics + "|0,00|409,50^2|604,50^2", "2|" + Paper + "|195,00"}
                << QStringList{"1|" + Tyres + "|21,80|0,00|21,80"};
    }

    void feeTables()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, packaging);
        QFETCH(QStringList, products);
        if (!changes.isEmpty())
            QVERIFY(ModuleDatabase::run(changes));
        // Announces the one debug line for the tyres with its exact rate; a missing rate reads as
        // 0. If the line does not come the test fails, so nothing may be announced where there are
        // no products. Comparing the tag with a QLatin1String compares the text and not the
        // pointers.
        if (!products.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, QTest::currentDataTag() == QLatin1String("no rate") ? "price \"0\""
                                                                                                  : "price \"2.18\"");
        ProductionPriceAmount report(false);
        const QString markup = report.prepare({{QStringLiteral("dateYear"), 2014}}).value(0).second;
        // Both tables are read from the same markup, so the packaging fees and the product fees of
        // one case are checked on a single run.
        QCOMPARE(shownRows(markup, QStringLiteral("Tabela 4")), packaging);
        QCOMPARE(shownRows(markup, QStringLiteral("Tabela 5")), products);
        // A product's name is printed escaped.
        if (!products.isEmpty())
            QVERIFY(markup.contains(QStringLiteral("obciążenia &lt;=121")));
        // Table 4 opens a page after Table 3, Table 5 a page after Table 4,
        // and the signatures close the report.
        QVERIFY(markup.contains(QStringLiteral("</table><break/>") + headOf(&ProductionPriceAmount::packagingFeeTableHead)));
        QVERIFY(markup.contains(QStringLiteral("</table><break/>") + headOf(&ProductionPriceAmount::productFeeTableHead)));
        QVERIFY(markup.endsWith(QStringLiteral("</table>") + writtenSignatures()));
        // Generated again in the same session, the report is the same.
        if (!products.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^price ")));
        // The first run left its temporary tables behind, and equal markup shows that the second
        // does not add to them or read old rows. It writes its debug line again, so the message
        // has to be announced once more.
        QCOMPARE(report.prepare({{QStringLiteral("dateYear"), 2014}}).value(0).second, markup);
    }

    // Fees that round differently on their own than in a sum: every total
    // printed in Tables 4 and 5 is the sum of the amounts printed beside it.
    void feeTotalsAddUp_data()
    {
        QTest::addColumn<Fees>("packaging");
        QTest::addColumn<Fees>("products");
        QTest::newRow("none") << Fees() << Fees();
        // The fees of the fixture, which are whole grosze: rounding plays no part, and only the
        // adding up is tested.
        QTest::newRow("one product each") << Fees{{204.75, 526.5}} << Fees{{21.8, 65.4}};
        // Halves of a grosz, exact in binary: each prints up, their sum less.
        QTest::newRow("halves of a grosz")
                << Fees{{0.125, 0.125}, {0.125, 0.125}, {0.125, 0.125}} << Fees{{0.125, 0.125}, {1.125, 2.375}};
        // x,xx5 that binary holds a little under the half: each prints down.
        QTest::newRow("just under the half")
                << Fees{{1.005, 0.004}, {2.675, 0.004}, {0.015, 0.004}} << Fees{{1.005, 2.675}, {0.015, 0.015}};
        // The recovery shares are 0.012 zł together and print as 0,01, though each alone would
        // print as 0,00. For the product the reverse holds: 0.004 + 0.004 is 0.008, but as both
        // parts print 0,00, the total must be 0,00 as well.
        QTest::newRow("shares under a grosz each")
                << Fees{{0, 0.004}, {0, 0.004}, {0, 0.004}} << Fees{{0.004, 0.004}};
        QTest::newRow("zeros") << Fees{{0, 0}, {0, 0}} << Fees{{0, 0}};
        // Amounts near 10^12 zł test that neither the tables nor the printed text switch to an
        // exponent or lose grosze, and that the sums still fit.
        QTest::newRow("largest amounts")
                << Fees{{999999999999.995, 0.005}, {0.005, 0}} << Fees{{499999999999.995, 499999999999.995}};
        // Small deviations add up over many rows: 400 shares of 0.0049 are 1.96 zł in the common
        // recovery fee, while each one rounded by itself would give nothing.
        Fees many;
        for (int row = 0; row < 400; ++row)
            many.append({0.005, 0.0049});
        QTest::newRow("400 rows of half a grosz") << many << many;
    }

    void feeTotalsAddUp()
    {
        QFETCH(Fees, packaging);
        QFETCH(Fees, products);
        // The builders read their fees from the temporary tables, so these must be in place before
        // feesMismatch() prints them. The waste records play no part in this test.
        QVERIFY(setFees(packaging, products));
        ignorePrices(products.size());
        const QString mismatch = feesMismatch(packaging, products);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // Seeded sets of fees of every shape: no rows to many, zeros, whole
    // grosze, halves, three decimals and more, amounts up to a billion.
    void variedFeesAddUp()
    {
        // Fixed seeds give the same fees in every run, and the seed in the failure message is
        // enough to repeat a case.
        for (const quint32 seed : {1u, 7u, 99u, 2026u, 31415u}) {
            QRandomGenerator random(seed);
            const auto fee = [&random]() {
                // Each call picks one of six shapes with equal chance. The upper bound is not
                // included, so case 1 gives 0 to 999.99 and case 2 the same plus half a grosz.
                // Case 3 has three decimals, case 4 is any real below 10^9, and the last gives
                // amounts under 0.1 with four decimals.
                switch (random.bounded(6)) {
                case 0:
                    return 0.0;
                case 1:
                    return random.bounded(100000) / 100.0;
                case 2:
                    return random.bounded(100000) / 100.0 + 0.005;
                case 3:
                    return random.bounded(100000000) / 1000.0;
                case 4:
                    return random.bounded(1.0) * 1e9;
                default:
                    return random.bounded(1000) / 10000.0;
                }
            };
            const auto fees = [&random, &fee]() {
                Fees made;
                // In one of three cases there are at most two rows, so that empty and nearly empty
                // tables come up often; otherwise there are 0 to 119. The braces evaluate their
                // two calls from left to right, which keeps the sequence of random numbers tied to
                // the seed.
                for (int rows = random.bounded(3) == 0 ? random.bounded(3) : random.bounded(120); rows > 0; --rows)
                    made.append({fee(), fee()});
                return made;
            };
            const Fees packaging = fees();
            const Fees products = fees();
            QVERIFY(setFees(packaging, products));
            ignorePrices(products.size());
            const QString mismatch = feesMismatch(packaging, products);
            QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(mismatch)));
        }
    }

    // Without the required levels of the year (the shipped ones are those
    // of 2013 and 2014) every shortfall would read as none: the fee is not
    // computed, and the page and one message say why instead of a fee of 0.
    void yearWithoutLevels()
    {
        // Replaces the year and keeps the month and day, since substr counts from 1 and the fifth
        // character is the first hyphen. The record of 2013 moves along, so its 999 kg now belong
        // to 2015 too.
        QVERIFY(ModuleDatabase::run({"UPDATE packaging_wastes SET date='2015' || substr(date, 5)"}));
        // Must exist before the report is prepared, as it collects the message shown on the way.
        // The rate is still found for 2015, hence the debug line with 2.18; only the levels are
        // missing.
        MessageAnswers answers;
        QTest::ignoreMessage(QtDebugMsg, "price \"2.18\"");
        const QString markup = ProductionPriceAmount(false).prepare({{QStringLiteral("dateYear"), 2015}})
                                       .value(0).second;
        const QString note = QStringLiteral("Baza danych nie zawiera wymaganych poziomów odzysku i recyklingu za "
                                            "rok 2015. Należnej opłaty produktowej nie obliczono.");
        // The note stands in bold between the heading and Table 1, so a reader sees it before any
        // figures.
        QVERIFY(markup.contains(QStringLiteral("</table>") + WrittenMarkup::openTable([&note](PageContent &page) {
                                    page.paragraph(Paragraph().bold(), note);
                                    ProductionPriceAmount::packagingTableHead(page);
                                })));
        const QString none = QStringLiteral("nie obliczono");
        // The words replace the amounts but not the layout: the spans over both packaging rows
        // remain as in a computed table.
        QCOMPARE(shownRows(markup, QStringLiteral("Tabela 4")),
                 (QStringList{"1|" + Plastics + "|" + none + "|" + none + "^2|" + none + "^2",
                              "2|" + Paper + "|" + none}));
        QCOMPARE(shownRows(markup, QStringLiteral("Tabela 5")),
                 QStringList{"1|" + Tyres + "|" + none + "|" + none + "|" + none});
        // Comparing the whole list shows that exactly one message came, though both fee tables are
        // affected. The message is the printed note followed by a hint where the levels can be
        // entered.
        QCOMPARE(answers.texts(),
                 QStringList{note + QStringLiteral(" Poziomy można uzupełnić w katalogu „Wymagane poziomy "
                                                   "odzysku i recyklingu”.")});
    }

    // A shortfall of 1 234 567,8 kg counts in full, not rounded to six digits.
    void largeShortfall()
    {
        // 60 % of 2 057 613 kg is the shortfall of 1 234 567,8 kg, and times 2,73 it gives 3 370
        // 370,09 zł. Written with six digits it would be 1 234 570 kg and the fee 3 370 376,10.
        // The recycling duty is not set and counts as 0, so there is no recycling fee.
        QVERIFY(ModuleDatabase::run({"DELETE FROM packaging_wastes",
                                     "INSERT INTO packaging_wastes(packagingProduct_id, packagingWasteOperation_id, "
                                     "date, weightA, recoveryDuty) VALUES (150, 1, '2014-05-01', 2057613, 2057613)"}));
        ProductionPriceAmount report(false);
        const QString markup = report.prepare({{QStringLiteral("dateYear"), 2014}}).value(0).second;
        QCOMPARE(shownRows(markup, QStringLiteral("Tabela 4")),
                 QStringList{"1|" + Plastics + "|0,00|3370370,09|3370370,09"});
    }

    void groupReaders()
    {
        // The stored totals are made to disagree with their parts: C2, C5 and C9 do not match the
        // sums of the other columns. A reader that took them over would show 10, 40 and 80 for
        // product 320 instead of the computed 210, 30 and 210.
        QVERIFY(ModuleDatabase::run({"CREATE TEMP TABLE t__production_price_amount_b (product_id INTEGER, C2 REAL, "
                                     "C3 REAL, C4 REAL, C5 REAL, C6 REAL, C7 REAL, C8 REAL, C9 REAL)",
                                     "INSERT INTO t__production_price_amount_b VALUES (220,1,2,3,5,5,6,7,23.5), "
                                     "(320,10,NULL,30,40,50,60,70,80), (520,100,100,100,100,100,100,100,100)"}));
        std::array<Decimal, 8> values;
        // The eight figures as decimals, "9" where nothing was written.
        const auto texts = [&values]() {
            QStringList all;
            for (const Decimal &value : values)
                all.append(value.toString());
            return all.join(QLatin1Char(' '));
        };
        // The array is filled with nines before each call, so a figure the reader failed to write
        // would be seen, and a zero in the result is one it wrote itself.
        values.fill(Decimal::fromInteger(9));
        ProductionPriceAmount::readGroupRow(320, values);
        // The whole recycling and recovery are the sums of their figures.
        QCOMPARE(texts(), QStringLiteral("210 0 30 30 50 60 70 210"));
        values.fill(Decimal::fromInteger(9));
        // No row exists for this product yet, and a missing row must read as zeros.
        ProductionPriceAmount::readGroupRow(610, values);
        QCOMPARE(texts(), QStringLiteral("0 0 0 0 0 0 0 0"));
        values.fill(Decimal::fromInteger(9));
        // The rows are added figure by figure: 220 gives 2 + 3 = 5 recycled and 5 + 5 + 6 + 7 = 23
        // in all, and with the 210 of product 320 that makes 233. Product 520 is in the table but
        // not in the list, so its hundreds stay out.
        ProductionPriceAmount::sumGroupRows({220, 320}, values);
        QCOMPARE(texts(), QStringLiteral("233 2 33 35 55 66 77 233"));
        values.fill(Decimal::fromInteger(9));
        ProductionPriceAmount::sumGroupRows({610}, values);
        QCOMPARE(texts(), QStringLiteral("0 0 0 0 0 0 0 0"));
        // The rows print 1,00 twice: their sum row 2,00, not 2,01; and
        // 1,005 prints 1,01 whatever real holds it.
        QVERIFY(ModuleDatabase::run({"INSERT INTO t__production_price_amount_b VALUES "
                                     "(150,1.004,1.004,1.004,1.004,1.004,1.004,1.004,1.004), "
                                     "(450,1.004,1.004,1.004,1.004,1.004,1.004,1.004,1.004), "
                                     "(610,1.005,1.005,1.005,1.005,1.005,1.005,1.005,1.005)"}));
        // Within a row too: 1,00 + 1,00 recycled in all, 2,00, not 2,01.
        ProductionPriceAmount::readGroupRow(150, values);
        // Each 1.004 is rounded to 1 before adding. The total is 2 recycled plus three times 1,
        // that is 5; adding first would give 5.02.
        QCOMPARE(texts(), QStringLiteral("5 1 1 2 1 1 1 5"));
        ProductionPriceAmount::sumGroupRows({150, 450}, values);
        QCOMPARE(texts(), QStringLiteral("10 2 2 4 2 2 2 10"));
        // Here 1.00 and 1.01 meet: each single figure is 2.01, recycling 4.02, and the total 4.02
        // + 3 * 2.01 = 10.05.
        ProductionPriceAmount::sumGroupRows({150, 610}, values);
        QCOMPARE(texts(), QStringLiteral("10.05 2.01 2.01 4.02 2.01 2.01 2.01 10.05"));
        values.fill(Decimal::fromInteger(9));
        // An empty list is allowed and overwrites the array with zeros, not leaving the nines.
        ProductionPriceAmount::sumGroupRows({}, values);
        QCOMPARE(texts(), QStringLiteral("0 0 0 0 0 0 0 0"));
        // A failed read leaves zeros.
        QVERIFY(ModuleDatabase::run({"DROP TABLE t__production_price_amount_b"}));
        values.fill(Decimal::fromInteger(9));
        ProductionPriceAmount::readGroupRow(220, values);
        QCOMPARE(texts(), QStringLiteral("0 0 0 0 0 0 0 0"));
        values.fill(Decimal::fromInteger(9));
        ProductionPriceAmount::sumGroupRows({220, 320}, values);
        QCOMPARE(texts(), QStringLiteral("0 0 0 0 0 0 0 0"));
    }

    void oneProductSpansOneRow()
    {
        // Leaves plastics as the only packaging of the year, the smallest case in which the common
        // recovery cells are printed.
        QVERIFY(ModuleDatabase::run({"DELETE FROM packaging_wastes WHERE packagingProduct_id=450"}));
        ProductionPriceAmount report(false);
        const QString markup = report.prepare({{QStringLiteral("dateYear"), 2014}}).value(0).second;
        const Table table = tableAfter(markup, QStringLiteral("Tabela 1"));
        QCOMPARE(table.size(), 4);
        const MarkupCells::Row &row = table.at(3);
        // The recovery cells stand in the one row, spanning only it.
        QCOMPARE(row.cells.size(), int(Column::PackagingColumnCount));
        for (const MarkupCells::Cell &cell : row.cells)
            QCOMPARE(cell.rowSpan, 1);
    }

    void heading()
    {
        const QList<Table> filled = MarkupCells::tables(WrittenMarkup::of([](PageContent &page) {
            // The second part of the house number is passed with its slash and follows the first
            // directly, so 12 and /4 print as 12/4. The angle brackets in the name must come back
            // unchanged from the escaped markup.
            ProductionPriceAmount::feeFormHeading(page, false, 2014, "Firma <A>", "Polna", "12", "/4", "00-950",
                                                  "Warszawa", "22 123", "123456785");
        }));
        QCOMPARE(filled.size(), 1);
        const Table &table = filled.first();
        QCOMPARE(table.size(), 2);
        QCOMPARE(MarkupCells::texts(table.at(0)),
                 QStringList({"Nazwa i siedziba lub imię i nazwisko oraz adres przedsiębiorcy/Nazwa i siedziba oraz "
                              "adres organizacji odzysku:\nFirma <A>\nPolna 12/4\n00-950 Warszawa",
                              "Sprawozdanie OŚ-OP1\no wysokości należnej opłaty produktowej\nza 2014 rok",
                              "Adresat:\nMarszałek Województwa"}));
        // The two rows share four columns: the address takes the first two, the title the third
        // over both rows, and the addressee the last. Each column gets its width of 25 from a cell
        // that does not span it together with another, and the address cell has none.
        QCOMPARE(table.at(0).cells.at(0).colSpan, 2);
        QCOMPARE(table.at(0).cells.at(1).rowSpan, 2);
        QVERIFY(table.at(0).cells.at(1).bold);
        QCOMPARE(table.at(0).cells.at(1).align, QStringLiteral("center"));
        QCOMPARE(MarkupCells::widths(table.at(0)), QList<int>({0, 25, 25}));
        QCOMPARE(MarkupCells::texts(table.at(1)),
                 QStringList({"Numer identyfikacyjny REGON jednostki sprawozdawczej:\n123456785", "Telefon/fax:\n22 123",
                              "Przekazać w terminie do dnia 31 marca roku kalendarzowego następującego po roku, którego "
                              "sprawozdanie dotyczy"}));
        QCOMPARE(MarkupCells::widths(table.at(1)), QList<int>({25, 25, 0}));
        for (const MarkupCells::Cell &cell : table.at(1).cells)
            QCOMPARE(cell.align, QStringLiteral("left"));

        // In the blank form the empty address still yields its lines, with the spaces that would
        // part street from number and code from town. The year is passed but replaced by dots,
        // which the last check confirms.
        const QString blank = WrittenMarkup::of([](PageContent &page) {
            ProductionPriceAmount::feeFormHeading(page, true, 2013, {}, {}, {}, {}, {}, {}, {}, {});
        });
        const Table blankTable = MarkupCells::tables(blank).value(0);
        QVERIFY(blankTable.value(0).cells.value(0).text.endsWith(QLatin1String("odzysku:\n\n \n ")));
        QVERIFY(blankTable.value(0).cells.value(1).text.endsWith(QLatin1String("\nza .......... rok")));
        QCOMPARE(blankTable.value(1).cells.value(0).text,
                 QStringLiteral("Numer identyfikacyjny REGON jednostki sprawozdawczej:\n"));
        QVERIFY(!blank.contains(QLatin1String("2013")));
    }

    // The three head rows of the tables: their captions, spans and widths.
    void heads_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QList<QStringList>>("rows");
        // In the expected cells "^3" means three rows spanned and "<4" four columns. The spans of
        // each head must cover the same number of columns as the body rows: in Table 1 that is 1 +
        // 1 + 4 + 4 + 2 + 2 + 2 = 16.
        const QStringList recovery{QStringLiteral("Tabela 2 - Rodzaj oraz masa odpadów opakowaniowych poddanych "
                                                  "odzyskowi, w tym termicznemu przekształcaniu w spalarniach i "
                                                  "współspalarniach odpadów z odzyskiem energii (kg)")};
        QTest::newRow("table 1")
                << headOf(&ProductionPriceAmount::packagingTableHead)
                << QStringList{QStringLiteral("Masa lub ilość wprowadzonych na rynek krajowy opakowań i produktów "
                                              "oraz osiągnięty poziom odzysku i recyklingu odpadów opakowaniowych i "
                                              "poużytkowych"),
                               QStringLiteral("Tabela 1 - Opakowania")}
                << QList<QStringList>{
                           {"Lp.^3", "Rodzaj opakowania, z którego powstał odpad^3",
                            "Masa wprowadzonych na rynek opakowań w kg<4", "Masa odpadów poddanych w kg:<4",
                            "Wymagany poziom:<2", "Osiągnięty poziom:<2",
                            "Osiągnięta wielkość przekraczająca wymagany poziom w kg:<2"},
                           {"ogółem^2", "Wielomateriałowych^2", "podlegających obowiązkowi odzysku^2",
                            "podlegających obowiązkowi recyklingu^2", "odzyskowi:<2", "recyklingowi:<2",
                            "odzysku w %^2", "recyklingu w %^2", "odzysku w %^2", "recyklingu w %^2", "odzysku^2",
                            "recyklingu^2"},
                           {"ogółem", "faktycznie poddane w roku sprawozdawczym", "ogółem",
                            "faktycznie poddane w roku sprawozdawczym"}};
        // Kept apart from the row below only for its length. The columns are 2 + 1 + 7 = 10: two
        // for the kind of packaging, so that a group label fits in front, and eight for the
        // figures.
        const QList<QStringList> recoveryRows{
                           {"Rodzaj opakowania, z którego powstał odpad^3<2", "Przekazane do odzysku odpady^3",
                            "kg<7"},
                           {"Odpady poddane odzyskowi, w tym termicznemu przekształceniu z odzyskiem energii, w "
                            "wyniku<7"},
                           {"recyklingu materiału", "pozostałych sposobów recyklingu", "łącznego recyklingu",
                            "termicznego przekształcania odpadów we współspalarniach odpadów z odzyskiem energii",
                            "termicznego przekształcania odpadów w spalarniach odpadów z odzyskiem energii",
                            "innych sposobów odzysku",
                            "łącznego odzysku lub termicznego przekształcania odpadów w spalarniach i "
                            "współspalarniach odpadów z odzyskiem energii"}};
        QTest::newRow("table 2") << headOf(&ProductionPriceAmount::packagingRecoveryTableHead) << recovery
                                 << recoveryRows;
        QTest::newRow("table 3")
                << headOf(&ProductionPriceAmount::productRecoveryTableHead)
                << QStringList{QStringLiteral("Tabela 3 - Produkty")}
                << QList<QStringList>{
                           {"Lp.^3", "Rodzaj produktu, z którego powstał odpad^3", "Symbol PKWiU^3",
                            "Masa wprowadzonych na rynek produktów<3", "Masa odpadów poddanych w kg:<4",
                            "Wymagany poziom:<2", "Osiągnięty poziom:<2",
                            "Osiągnięta wielkość przekraczająca wymagany poziom:<2"},
                           {"ogółem^2", "podlegających obowiązkowi odzysku^2",
                            "podlegających obowiązkowi recyklingu^2", "odzyskowi:<2", "recyklingowi:<2",
                            "odzysku w %^2", "recyklingu w %^2", "odzysku w %^2", "recyklingu w %^2", "odzysku^2",
                            "recyklingu^2"},
                           {"ogółem", "faktycznie poddane w roku sprawozdawczym", "ogółem",
                            "faktycznie poddane w roku sprawozdawczym"}};
        // Recycling stands before recovery here and the total comes last, while Table 5 begins
        // with the total and then has recovery first. The fee rows must be written in the order of
        // their own head.
        QTest::newRow("table 4")
                << headOf(&ProductionPriceAmount::packagingFeeTableHead)
                << QStringList{QStringLiteral("Wysokość należnej opłaty produktowej"),
                               QStringLiteral("Tabela 4 - Opakowania")}
                << QList<QStringList>{{"Lp.^3", "Rodzaj opakowania, z którego powstał odpad^3",
                                       "Wysokość należnej opłaty produktowej w zł<3"},
                                      {"z tego dla:<2", "Razem^2"},
                                      {"recyklingu", "odzysku"}};
        QTest::newRow("table 5")
                << headOf(&ProductionPriceAmount::productFeeTableHead)
                << QStringList{QStringLiteral("Tabela 5 - Produkty")}
                << QList<QStringList>{{"Lp.^3", "Rodzaj produktu, z którego powstał odpad^3", "Symbol PKWiU^3",
                                       "Wysokość należnej opłaty produktowej w zł<3"},
                                      {"ogółem^2", "z tego dla:<2"},
                                      {"odzysku", "recyklingu"}};
    }

    void heads()
    {
        QFETCH(QString, head);
        QFETCH(QStringList, headings);
        QFETCH(QList<QStringList>, rows);
        // The headings stand before the table, nothing between.
        const qsizetype opening = head.indexOf(QLatin1String("<table"));
        QVERIFY(opening > 0);
        QCOMPARE(paragraphTexts(head.left(opening)), headings);
        const Table table = MarkupCells::tables(head).value(0);
        QCOMPARE(table.size(), rows.size());
        // Each cell as its text, "^" and the rows it spans, "<" and the
        // columns; the widths apart.
        for (int row = 0; row < rows.size(); ++row) {
            // The comparison is made row by row, so a failure shows the one row that differs.
            QStringList cells;
            for (const MarkupCells::Cell &cell : table.at(row).cells) {
                cells.append(cell.text + (cell.rowSpan > 1 ? QStringLiteral("^%1").arg(cell.rowSpan) : QString())
                             + (cell.colSpan > 1 ? QStringLiteral("<%1").arg(cell.colSpan) : QString()));
            }
            QCOMPARE(cells, rows.at(row));
        }
    }

    void headWidths()
    {
        // A width of 0 stands for a cell without one. Such cells span several columns, or leave
        // the widths to the body rows, as the whole head of Table 1 does.
        const auto widthsOf = [](const QString &head) {
            QList<QList<int>> rows;
            for (const MarkupCells::Row &row : MarkupCells::tables(head).value(0))
                rows.append(MarkupCells::widths(row));
            return rows;
        };
        QCOMPARE(widthsOf(headOf(&ProductionPriceAmount::packagingTableHead)),
                 (QList<QList<int>>{QList<int>(7, 0), QList<int>(12, 0), QList<int>(4, 0)}));
        // Over the three rows the widths fill the line: 3 + 10 + 9 and thirteen columns of 6 make
        // 100. Table 4 likewise has 10 + 30 + 3 * 20 and Table 5 has 5 + 45 + 17 + 3 * 11.
        QCOMPARE(widthsOf(headOf(&ProductionPriceAmount::productRecoveryTableHead)),
                 (QList<QList<int>>{{3, 10, 9, 0, 0, 0, 0, 0}, {6, 6, 6, 0, 0, 6, 6, 6, 6, 6, 6}, {6, 6, 6, 6}}));
        QCOMPARE(widthsOf(headOf(&ProductionPriceAmount::packagingFeeTableHead)),
                 (QList<QList<int>>{{10, 30, 0}, {0, 20}, {20, 20}}));
        QCOMPARE(widthsOf(headOf(&ProductionPriceAmount::productFeeTableHead)),
                 (QList<QList<int>>{{5, 45, 17, 0}, {11, 0}, {11, 11}}));
    }

    void recoveryRows_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("leading");
        // A wide row joins both label columns into one cell, so a group label has no place in it.
        // In a narrow row the label is written in front and spans three rows; left empty, it is
        // omitted because the cell from above still covers that column.
        QTest::newRow("wide, its label ignored") << true << "Grupa" << QStringList({"Rodzaj<2"});
        QTest::newRow("narrow without a label") << false << "" << QStringList({"Rodzaj 10"});
        QTest::newRow("narrow with a label") << false << "Grupa" << QStringList({"Grupa^3 10", "Rodzaj 10"});
    }

    void recoveryRows()
    {
        QFETCH(bool, wide);
        QFETCH(QString, label);
        QFETCH(QStringList, leading);
        const QVariant kind = QStringLiteral("Rodzaj");
        // Zero and no value must look different: 0.0 prints as 0,00 while an invalid value leaves
        // the cell empty but keeps its width, so the columns after it stay in place.
        const QVariantList values{0.0, 1.5, QVariant(), 3.0, 4.0, 5.0, 6.0, 7.25};
        const QString written = WrittenMarkup::rows([&](PageContent &page) {
            ProductionPriceAmount::packagingRecoveryRow(page, kind, values, wide, label);
        });
        const MarkupCells::Row row =
                MarkupCells::tables(QStringLiteral("<table>") + written + QStringLiteral("</table>")).value(0).value(0);
        // Each cell as its text, "^" and its rows, "<" and its columns,
        // then its width.
        QStringList cells;
        for (const MarkupCells::Cell &cell : row.cells) {
            cells.append(cell.text + (cell.rowSpan > 1 ? QStringLiteral("^%1").arg(cell.rowSpan) : QString())
                         + (cell.colSpan > 1 ? QStringLiteral("<%1").arg(cell.colSpan) : QString())
                         + (cell.width > 0 ? QStringLiteral(" %1").arg(cell.width) : QString()));
        }
        QCOMPARE(cells, leading
                         + QStringList({"0,00 10", "1,50 10", " 10", "3,00 10", "4,00 10", "5,00 10", "6,00 10",
                                        "7,25 10"}));
    }

    void feeRows_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<QStringList>("cells");
        const QStringList three{"1", "Folia <PE>", "2,50"};
        // A span of 0 marks a row below the first: the recovery fee and the total are left out, as
        // the cells of the first row cover it. Writing them here as well would push two extra
        // columns into the table.
        QTest::newRow("no span") << 0 << three;
        QTest::newRow("one row") << 1 << three + QStringList({"3,00", "5,50"});
        QTest::newRow("three rows") << 3 << three + QStringList({"3,00^3", "5,50^3"});
    }

    void feeRows()
    {
        QFETCH(int, span);
        QFETCH(QStringList, cells);
        const Table rows = rowsOf([span](PageContent &page) {
            // The arguments after the name are recycling, recovery and total, in the order in
            // which the cells are printed.
            ProductionPriceAmount::packagingFeeRow(page, 1, QStringLiteral("Folia <PE>"), 2.5, 3.0, 5.5, span);
        });
        QCOMPARE(spannedTexts(rows.value(0)), cells);
    }

    void signatures()
    {
        const QString written = writtenSignatures();
        // An empty line, then a table without a frame.
        QVERIFY(written.startsWith(WrittenMarkup::openTable([](PageContent &page) {
            page.paragraph(Paragraph(), QString());
            page.beginTable(0);
        })));
        const Table table = MarkupCells::tables(written).value(0);
        QCOMPARE(table.size(), 2);
        QCOMPARE(MarkupCells::texts(table.at(0)), QStringList(3, QStringLiteral("..............")));
        QCOMPARE(MarkupCells::texts(table.at(1)),
                 QStringList({"(imię, nazwisko i telefon osoby, która sporządziła sprawozdanie)", "(miejscowość, data)",
                              "(pieczątka imienna i podpis osoby działającej w imieniu przedsiębiorcy lub organizacji "
                              "odzysku składających sprawozdanie)"}));
        for (const MarkupCells::Row &row : table) {
            QCOMPARE(MarkupCells::widths(row), QList<int>({33, 33, 33}));
            for (const MarkupCells::Cell &cell : row.cells)
                QCOMPARE(cell.align, QStringLiteral("center"));
        }
    }

    // The blank form reads no database: it builds with none open.
    void blankForm()
    {
        m_database.reset();
        // Removing the default connection as well means that any query made while building the
        // form would fail. The year is passed all the same and must not show up in the markup.
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
        ProductionPriceAmount form(true);
        const Document::PageList pages = form.prepare({{QStringLiteral("dateYear"), 2014}});
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Szablon"));
        const QString markup = pages.first().second;
        QVERIFY(!markup.contains(QLatin1String("<br/>")));
        QVERIFY(!markup.contains(QLatin1String("2014")));
        // Table 2 has its eight fixed kinds and sums also when blank; the others get six empty
        // rows to write in.
        const QList<QPair<QString, int>> tables{{"Tabela 1", 3 + 6}, {"Tabela 2", 3 + 8},
                                                {"Tabela 3", 3 + 6}, {"Tabela 4", 3 + 6},
                                                {"Tabela 5", 3 + 6}};
        for (const auto &[heading, rows] : tables) {
            const Table table = tableAfter(markup, heading);
            QCOMPARE(table.size(), rows);
            // Its three column-head rows head every sheet it runs over.
            QCOMPARE(bodyOf(table).size(), rows - 3);
            QVERIFY(table.at(0).head && table.at(2).head);
        }
        const Table tableTwo = tableAfter(markup, QStringLiteral("Tabela 2"));
        // Row 6 is the fourth after the head, the first of the metals, and carries the group
        // label. Row 10 is the last one, the sum of all, with eight empty cells for the figures
        // and a label over both label columns.
        QVERIFY(MarkupCells::texts(tableTwo.at(6)).contains(QStringLiteral("Opakowania z metali")));
        QCOMPARE(MarkupCells::texts(tableTwo.at(10)), QStringList{QStringLiteral("Razem:")} + QStringList(8));
        QCOMPARE(tableTwo.at(10).cells.first().colSpan, 2);
        // Row 8 is the last blank row. It has all its cells, so no recovery cell spans the empty
        // rows and each can be filled in by hand.
        QCOMPARE(tableAfter(markup, QStringLiteral("Tabela 1")).value(8).cells.size(),
                 int(Column::PackagingColumnCount));
        QCOMPARE(tableAfter(markup, QStringLiteral("Tabela 4")).value(8).cells.size(), 5);
        QVERIFY(markup.contains(QStringLiteral("</table>") + headOf(&ProductionPriceAmount::productFeeTableHead)));
        // The breaks stand before Tables 2, 3 and 4. Table 5 follows Table 4 without one, unlike
        // in the filled report, where it starts a page of its own.
        QCOMPARE(markup.count(QLatin1String("<break/>")), 3);
        QVERIFY(markup.endsWith(writtenSignatures()));
    }

    void printed()
    {
        QVERIFY(ModuleDatabase::run({"DELETE FROM users", "INSERT INTO users(id, baseName) "
                                                          "VALUES(1, 'Firma <Test> & Syn')"}));
        // The folder is deleted with this object, so it has to live until the last read of the
        // file.
        QTemporaryDir folder;
        const QString file = printedReport(new ProductionPriceAmount(false), {{QStringLiteral("dateYear"), 2014}},
                                           folder);
        QVERIFY(!file.isEmpty());
        QVERIFY(ToolOutput::landscape(file));
        // Runs of spaces and line ends are reduced to single spaces, so that a phrase wrapped in a
        // narrow cell can still be found.
        const QString text = ToolOutput::pdfText(file, false).simplified();
        QVERIFY2(ToolOutput::inOrder(text, {"Firma <Test> & Syn", "Sprawozdanie OŚ-OP1", "za 2014 rok",
                                            "Tabela 1 - Opakowania", "Opakowania z tworzyw sztucznych",
                                            "Opakowania z papieru i tektury"}),
                 qPrintable(text));
        // Table 2 starts its own page.
        const QStringList pages = ToolOutput::pdfText(file).split(QLatin1Char('\f'));
        QVERIFY(pages.size() >= 2);
        QVERIFY(!pages.at(0).contains(QLatin1String("Tabela 2")));
        QVERIFY(pages.at(1).contains(QLatin1String("Tabela 2")));
        QVERIFY(pages.at(1).contains(QLatin1String("1800,00")));
        QVERIFY(pages.size() >= 3);
        QVERIFY(pages.at(2).contains(QLatin1String("Tabela 3")));
        QVERIFY(!pages.at(1).contains(QLatin1String("Tabela 3")));
        QVERIFY(pages.at(2).contains(QLatin1String("-30,00")));
        // Tables 4 and 5 each start a page; the signatures come last.
        QCOMPARE(pages.size(), 5 + 1);
        QVERIFY(pages.at(3).simplified().startsWith(
                QStringLiteral("Wysokość należnej opłaty produktowej Tabela 4 - Opakowania")));
        QVERIFY(pages.at(3).contains(QLatin1String("926,25")));
        QVERIFY(pages.at(4).simplified().startsWith(QLatin1String("Tabela 5 - Produkty")));
        QVERIFY(pages.at(4).contains(QLatin1String("87,20")));
        QVERIFY(ToolOutput::inOrder(text, {"Tabela 2", "Tabela 3", "Tabela 4", "Tabela 5", "87,20",
                                           "(miejscowość, data)"}));
        // The signatures must fit on the page of Table 5 and not be pushed to a sheet of their
        // own.
        QVERIFY(pages.at(4).contains(QStringLiteral("(pieczątka imienna")));
    }

    void blankFormPages()
    {
        QTemporaryDir folder;
        // No year is given at all, as the blank form has no input to ask for.
        const QString file = printedReport(new ProductionPriceAmount(true), {}, folder);
        QVERIFY(!file.isEmpty());
        // Tables 2, 3 and 4 each start a page; Table 5 shares the page of Table 4.
        QCOMPARE(ToolOutput::pdfPageCount(file), 4);
        const QStringList pages = ToolOutput::pdfText(file).split(QLatin1Char('\f'));
        QVERIFY(pages.at(0).contains(QLatin1String("Tabela 1")));
        QVERIFY(pages.at(1).contains(QLatin1String("Tabela 2")));
        QVERIFY(pages.at(2).contains(QLatin1String("Tabela 3")));
        QVERIFY(pages.at(3).contains(QLatin1String("Tabela 4")));
        QVERIFY(pages.at(3).contains(QLatin1String("Tabela 5")));
    }

private:
    // Owns the database of the running test: renewed in init(), released in cleanup() or earlier
    // by a test that needs to be without one.
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_ProductionPriceAmount)
#include "tst_productionpriceamount.moc"
