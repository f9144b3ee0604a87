/*
 * Checks the markup that the activity boxes, the method table's head and its data rows write, then
 * prints a long table to see how it breaks over pages. Most tests write into a page through
 * WrittenMarkup::of and read the result back as cells, attributes and texts. The boxes and the
 * data rows are driven by tables of flags or values with the expected output beside them. The last
 * test wraps its markup in a one-page document and looks at the text of the printed PDF instead.
 */
#include "documents/Documents.h"
#include "storagebalance/MethodMarkup.h"
#include "frame/SourceText.h"

#include "DocumentPagePrint.h"
#include "CellForms.h"
#include "TestMain.h"
#include "ToolOutput.h"
#include "WrittenMarkup.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A document of one page holding the given markup.
class MarkupDocument : public Document
{
public:
    explicit MarkupDocument(const QString &markup)
        : m_markup(markup)
    {
    }

    // The values are ignored: the page depends on the markup alone, so the print shows just what
    // the test wrote.
    PageList prepare(const Values &) override { return {Page(QStringLiteral("Dokument"), m_markup)}; }

private:
    const QString m_markup;
};

// The type size a typed page states on every paragraph.
constexpr int TypeSize = 8;

// A paragraph's attributes without the page's type size.
QMap<QString, QString> ownAttributes(QMap<QString, QString> attributes)
{
    // Removed only where it equals TypeSize: a paragraph of size 8 compares without it, while one
    // of size 10 would keep the attribute and fail the comparison.
    if (attributes.value(QStringLiteral("font-size")) == QString::number(TypeSize))
        attributes.remove(QStringLiteral("font-size"));
    return attributes;
}

// Whether each check box of the markup is ticked, "1" or "0", as written
// (a box without the attribute is empty).
QStringList checkedValues(const QString &markup)
{
    // The word boundary keeps a longer tag name that begins with "check" from matching, and the
    // capture takes what stands between the name and the closing bracket.
    static const QRegularExpression check(QStringLiteral("<check\\b([^>]*)>"));
    QStringList found;
    for (auto match = check.globalMatch(markup); match.hasNext();) {
        const QMap<QString, QString> attributes = MarkupCells::attributes(match.next().captured(1));
        // A missing attribute reads as "0", so a box written without it and one written with
        // checked="0" give the same result.
        found.append(attributes.value(QStringLiteral("checked"), QStringLiteral("0")));
    }
    return found;
}

} // namespace

class tst_MethodMarkup : public QObject
{
    Q_OBJECT

private slots:
    void activityTicksTable_data()
    {
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<QStringList>("checked");
        QTest::newRow("all empty") << QList<int>({0, 0, 0, 0, 0})
                                   << QStringList({"0", "0", "0", "0", "0"});
        QTest::newRow("all ticked") << QList<int>({1, 1, 1, 1, 1})
                                    << QStringList({"1", "1", "1", "1", "1"});
        // Alternating flags would show two neighbouring boxes swapped, which the rows of equal
        // flags cannot.
        QTest::newRow("mixed") << QList<int>({1, 0, 1, 0, 1}) << QStringList({"1", "0", "1", "0", "1"});
    }

    void activityTicksTable()
    {
        QFETCH(QList<int>, flags);
        QFETCH(QStringList, checked);
        const QString markup = WrittenMarkup::of([&flags](PageContent &page) {
            MethodMarkup::activityTicksTable(page, flags[0], flags[1], flags[2], flags[3], flags[4]);
        });
        // One cell across the table holds the caption over a frameless
        // table of the five boxes.
        const QList<MarkupCells::Table> tables = MarkupCells::tables(markup);
        // The sizes are compared before first() is called on each list: a failed QCOMPARE leaves
        // the test function, so an empty list is not read.
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables.first().size(), 1);
        QCOMPARE(tables.first().first().cells.size(), 1);
        const MarkupCells::Cell box = tables.first().first().cells.first();
        QCOMPARE(box.attributes, (QMap<QString, QString>{{"width", "100%"}}));
        // Only the first line is the caption; the text after the line break is left out of the
        // comparison.
        QCOMPARE(box.text.section(QLatin1Char('\n'), 0, 0), text("Działalność w zakresie"));
        QCOMPARE(ownAttributes(box.paragraphAttributes.first()), (QMap<QString, QString>{{"align", "center"}, {"bold", "1"}}));
        // The search starts at 1 to pass over the outer table's tag at position 0 and find the
        // nested one.
        const qsizetype inner = markup.indexOf(QLatin1String("<table"), 1);
        const qsizetype innerEnd = markup.indexOf(QLatin1Char('>'), inner);
        // The slice runs from the nested tag's opening bracket up to its closing one, which is
        // left out. Comparing the whole map means that an attribute besides border="0" fails too.
        QCOMPARE(MarkupCells::attributes(QStringView(markup).mid(inner, innerEnd - inner)),
                 (QMap<QString, QString>{{"border", "0"}}));
        // The markup is cut at the nested table, so that this is the first table read, and
        // value(0) gives an empty list, not a crash, where none is found.
        QCOMPARE(CellForms::tables(markup.mid(inner), CellForms::EveryAttribute | CellForms::HeadRows, TypeSize).value(0),
                 QList<QStringList>({{"W|bold 20% center", "Zb|bold 20% center",
                                      "Tr|bold 20% center", "Od|bold 20% center",
                                      "Un|bold 20% center"}}));
        // Each box as the flag was given.
        QCOMPARE(checkedValues(markup), checked);
    }

    void methodTableHead()
    {
        QCOMPARE(CellForms::tables(WrittenMarkup::of([](PageContent &page) {
                                       MethodMarkup::methodTableHead(page);
                                       // The head leaves its table open for the data rows, so the
                                       // test closes it itself to have a complete table to read.
                                       page.endTable();
                                   }),
                                   CellForms::EveryAttribute | CellForms::HeadRows, TypeSize)
                         .value(0),
                 QList<QStringList>({{"head", "Lp.|7% center", "Metoda|8% center", "Opis metody|70% center",
                                      text("Masa odpadów [Mg]|15% center")}}));
    }

    void wasteWeightRow_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("cells");
        // The mass is given here as text and is expected back unchanged, with its three decimals.
        QTest::newRow("number, code, description, ready mass")
                << QVariantList({1, QStringLiteral("D10"), QStringLiteral("Spalanie <lądowe>"),
                                 QStringLiteral("12,500")})
                << QStringList({"1", "D10", text("Spalanie <lądowe>"), "12,500"});
        QTest::newRow("null values give empty cells")
                << QVariantList({QVariant(), QVariant(), QVariant(), QVariant()})
                << QStringList({"", "", "", ""});
        // A number is formatted by the row itself: 2.5 becomes "2,50", with a decimal comma. The
        // null QString of the description gives an empty cell, as a null QVariant does.
        QTest::newRow("a double mass with two decimals")
                << QVariantList({12, QStringLiteral("R1"), QString(), 2.5})
                << QStringList({"12", "R1", "", "2,50"});
    }

    void wasteWeightRow()
    {
        QFETCH(QVariantList, values);
        QFETCH(QStringList, cells);
        using M = MethodMarkup;
        const MarkupCells::Table table = MarkupCells::tables(WrittenMarkup::of(
                                                                     [&values](PageContent &page) {
                                                                         // The values are picked by the column constants, so
                                                                         // the lists in the data function must keep the order
                                                                         // number, method, description, mass.
                                                                         M::wasteWeightRow(page, values[M::Number],
                                                                                           values[M::Method],
                                                                                           values[M::Description],
                                                                                           values[M::Mass]);
                                                                     },
                                                                     true))
                                                 .value(0);
        // Where no table was read, value(0) is an empty one and the test stops here, before
        // first() is called.
        QCOMPARE(table.size(), 1);
        QVERIFY(!table.first().head);
        // This must hold before the loop below, which reads a cell for each column up to
        // ColumnCount.
        QCOMPARE(table.first().cells.size(), int(M::ColumnCount));
        // The texts read back with their entities: a "<" left unescaped
        // would be read as a tag and lost.
        QCOMPARE(MarkupCells::texts(table.first()), cells);
        // The description to the left, where a paragraph stands unless told.
        const char *const aligned[M::ColumnCount] = {"center", "center", nullptr, "right"};
        for (int column = M::Number; column < M::ColumnCount; ++column) {
            const MarkupCells::Cell &cell = table.first().cells.at(column);
            QVERIFY(cell.attributes.isEmpty());
            QCOMPARE(cell.paragraphs, 1);
            // A null entry stands for no attributes of its own, so for the description a stated
            // alignment, even "left", would fail.
            const QMap<QString, QString> expected = aligned[column]
                    ? QMap<QString, QString>{{QStringLiteral("align"), QString::fromLatin1(aligned[column])}}
                    : QMap<QString, QString>();
            QCOMPARE(ownAttributes(cell.paragraphAttributes.first()), expected);
        }
    }

    // Data rows are plain rows: a table longer than a page keeps every row,
    // and only the head row comes back on each page.
    void longTableInPdf()
    {
        const QString markup = WrittenMarkup::of([](PageContent &page) {
            MethodMarkup::methodTableHead(page);
            // A hundred rows are meant to overflow one page; each carries its number in the
            // method, the description and the mass, so that a lost row can be told.
            for (int number = 1; number <= 100; ++number) {
                MethodMarkup::wasteWeightRow(page, number, QStringLiteral("R%1").arg(number),
                                             QStringLiteral("Opis %1").arg(number), QStringLiteral("%1,000").arg(number));
            }
            page.endTable();
        });

        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("metody.pdf"));
        const QString pdf = printedFirstPage<Documents>(new MarkupDocument(markup), {}, file);
        const int pages = ToolOutput::pdfPageCount(file);
        // With a single page the count of heads below would prove nothing about the head coming
        // back.
        QVERIFY2(pages >= 2, qPrintable(pdf));
        // The words stand only in the head row, as the data rows say "Opis" and a number, so their
        // count is the number of heads printed: three pages need three.
        QCOMPARE(int(pdf.count(QStringLiteral("Opis metody"))), pages);
        QStringList rows;
        // The space after each number keeps "R1 " from being found inside "R10" or "R100", so a
        // missing first row is not hidden by a later one.
        for (int number = 1; number <= 100; ++number)
            rows << QStringLiteral("R%1 ").arg(number) << QStringLiteral("Opis %1 ").arg(number);
        QVERIFY(ToolOutput::inOrder(pdf, rows));
    }
};

VESTRANO_TEST_MAIN(tst_MethodMarkup)
#include "tst_methodmarkup.moc"
