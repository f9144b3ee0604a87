/*
 * Checks the row writers of SummaryMarkup one row at a time: a lambda writes a single row into a
 * page, rowOf() reads it back into cells, and the tests compare texts, alignment, shading and
 * spans. The values of SummaryMarkup::Column serve as cell indexes, so the checks rest on that
 * enumeration following the order of the printed cells.
 */
#include "annualsummary/SummaryMarkup.h"
#include "frame/SourceText.h"

#include "MarkupCells.h"
#include "TestMain.h"
#include "WrittenMarkup.h"

namespace {

// The one row the writer writes into a typed page, read into its cells.
MarkupCells::Row rowOf(const WrittenMarkup::Writer &write)
{
    // The two value(0) calls take the first row of the first table. If nothing was written they
    // yield a default row instead of reading past the end, and the comparison of texts then fails.
    return MarkupCells::tables(WrittenMarkup::of(write, true)).value(0).value(0);
}

} // namespace

// The rows that fill and close the tables by waste code, read back into
// their cells by column.
class tst_SummaryRows : public QObject
{
    Q_OBJECT

private slots:
    void wasteMethodRows_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("texts");

        // The number of values chooses the writer: six go to wasteMethodRow, seven to
        // wasteMethodRow7.
        QTest::newRow("six values, a null dry mass keeps its cell")
                << QVariantList{1, text("01 01 01"), text("Odpady"), text("2,500"), QVariant(), text("D10")}
                << QStringList{text("1"), text("01 01 01"), text("Odpady"), text("2,500"), QString(), text("D10")};
        QTest::newRow("seven values") << QVariantList{1,          text("01 01 01"), text("Odpady"), text("2,500"),
                                                      QVariant(), text("D10"),      text("7,000")}
                                      << QStringList{text("1"), text("01 01 01"), text("Odpady"), text("2,500"),
                                                     QString(), text("D10"),      text("7,000")};
        // An unformatted number prints two decimals whatever the precision;
        // markers in values stay; markup is escaped (a tag would not be read
        // back as text).
        QTest::newRow("a plain number, a marker and markup in values")
                << QVariantList{qlonglong(12), text("%2"), text("A<B>&C %1"), 2.5, text("%1"), QVariant()}
                << QStringList{text("12"), text("%2"), text("A<B>&C %1"), text("2,50"), text("%1"), QString()};
    }

    void wasteMethodRows()
    {
        QFETCH(QVariantList, values);
        QFETCH(QStringList, texts);
        // Has to be taken before the padding below, after which the list holds at least seven
        // values in both cases.
        const bool seven = values.size() == 7;
        // Padding to seven keeps values[6] a valid index.
        while (values.size() < 7)
            values.append(QVariant());
        const MarkupCells::Row row = rowOf([&](PageContent &page) {
            if (seven)
                SummaryMarkup::wasteMethodRow7(page, values[0], values[1], values[2], values[3], values[4], values[5],
                                               values[6]);
            else
                SummaryMarkup::wasteMethodRow(page, values[0], values[1], values[2], values[3], values[4], values[5]);
        });
        QVERIFY(!row.head);
        QCOMPARE(MarkupCells::texts(row), texts);
        // The kind column expects no alignment at all, so an explicit one would fail as well.
        const QMap<SummaryMarkup::Column, QString> aligns{
                {SummaryMarkup::Number, text("center")}, {SummaryMarkup::Code, text("center")},
                {SummaryMarkup::Kind, QString()},        {SummaryMarkup::Mass, text("right")},
                {SummaryMarkup::DryMass, text("right")}, {SummaryMarkup::Process, text("center")},
                {SummaryMarkup::Count, text("center")}};
        // QMap runs through its keys in ascending order, so stopping at the first column past the
        // row's end skips just Count for a row of six cells.
        for (auto column = aligns.cbegin(); column != aligns.cend() && column.key() < row.cells.size(); ++column) {
            const MarkupCells::Cell &cell = row.cells.at(column.key());
            QCOMPARE(cell.align, column.value());
            QVERIFY(!cell.shaded);
            QCOMPARE(cell.colSpan, 1);
        }
    }

    // "SUMA" over number, code and kind, the two masses under their columns,
    // a shaded empty cell under the process (and the count).
    void sumRows_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QVariant>("mass");
        QTest::addColumn<QVariant>("dryMass");
        QTest::newRow("six columns") << false << QVariant(text("3,001")) << QVariant(text("0,500"));
        QTest::newRow("seven columns") << true << QVariant(text("3,001")) << QVariant(text("0,500"));
        QTest::newRow("no masses") << false << QVariant(QString()) << QVariant(QString());
    }

    void sumRows()
    {
        QFETCH(bool, wide);
        QFETCH(QVariant, mass);
        QFETCH(QVariant, dryMass);
        const MarkupCells::Row row = rowOf([&](PageContent &page) {
            if (wide)
                SummaryMarkup::sumRowWide(page, mass, dryMass);
            else
                SummaryMarkup::sumRow(page, mass, dryMass);
        });
        // Comes first because it also proves that there are four cells; the at() calls below would
        // otherwise reach past the end of a shorter row.
        QCOMPARE(MarkupCells::texts(row), QStringList({text("SUMA"), mass.toString(), dryMass.toString(), QString()}));
        const MarkupCells::Cell &sum = row.cells.at(0);
        // The index of the mass column equals the number of columns before it, which is the span
        // "SUMA" has to cover.
        QCOMPARE(sum.colSpan, int(SummaryMarkup::Mass));
        QVERIFY(sum.bold);
        QVERIFY(!sum.shaded);
        QCOMPARE(row.cells.at(1).align, text("right"));
        QCOMPARE(row.cells.at(2).align, text("right"));
        const MarkupCells::Cell &rest = row.cells.at(3);
        QVERIFY(rest.shaded);
        // In the wide row the last cell covers Process through Count, both included. With these at
        // indexes 5 and 6, as the seven values are ordered, the span is 6 - 5 + 1 = 2, and 3 + 1 +
        // 1 + 2 fills the seven columns.
        QCOMPARE(rest.colSpan, wide ? SummaryMarkup::Count - SummaryMarkup::Process + 1 : 1);
    }
};

VESTRANO_TEST_MAIN(tst_SummaryRows)
#include "tst_summaryrows.moc"
