/*
 * Checks the table markup as exact strings, and then what the test reader makes of that markup.
 * TableMarkup writes the table, its rows and the head marks; MarkupWriting joins a TableCell or
 * Paragraph look with its contents; CellForms and MarkupCells read the result back into short
 * descriptions and attribute maps. Most tests are pairs: Qt Test runs the slot once for each row
 * its _data slot adds and fetches the columns by name. The comparisons of written markup are of
 * whole strings, so a changed attribute order or quote fails them even where the meaning stays the
 * same.
 */
#include "Markup.h"
#include "MarkupWriting.h"
#include "Paragraph.h"
#include "TableCell.h"
#include "TableMarkup.h"

#include "CellForms.h"
#include "TestMain.h"

#include <QDate>

class tst_TableMarkup : public QObject
{
    Q_OBJECT

private slots:
    // The values of a row go in as variants of mixed types, and the expected markup has one cell
    // for each, in the same order.
    void plainRow_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("row");

        QTest::newRow("no value") << QVariantList() << "<tr></tr>";
        // A null still takes a cell with an empty paragraph, so the values after it stay in their
        // own columns.
        QTest::newRow("null value") << QVariantList{QVariant(), QStringLiteral("a")}
                                    << "<tr><td><p></p></td><td><p>a</p></td></tr>";
        // The line break in the second value stays a plain newline inside one paragraph; it makes
        // neither a second paragraph nor a tag.
        QTest::newRow("five values")
                << QVariantList{QStringLiteral("Pozwolenie"), QStringLiteral("A/1\nB/2"),
                                QStringLiteral("2020-01-01"), QVariant(),
                                QStringLiteral("Starosta")}
                << "<tr><td><p>Pozwolenie</p></td><td><p>A/1\nB/2</p></td><td><p>2020-01-01</p></td>"
                   "<td><p></p></td><td><p>Starosta</p></td></tr>";
        // The integers 7 and 12 print without decimals, the real 1.5 as 1,50 and the date with the
        // day first. A null string and an empty one both end as an empty paragraph.
        QTest::newRow("eight values, numbers and dates as Document::valueText writes them")
                << QVariantList{QStringLiteral("01 01 01"),
                                QStringLiteral("Odpad"),
                                7,
                                1.5,
                                QDate(2023, 2, 1),
                                QString(),
                                QStringLiteral(""),
                                qlonglong(12)}
                << "<tr><td><p>01 01 01</p></td><td><p>Odpad</p></td><td><p>7</p></td>"
                   "<td><p>1,50</p></td><td><p>01-02-2023</p></td><td><p></p></td><td><p></p></td>"
                   "<td><p>12</p></td></tr>";
        // An ampersand that starts no entity is left alone, while the angle brackets are escaped.
        // The %1 and %2 must survive, which they would not if the row were filled by chained
        // QString::arg calls that put later values into earlier ones.
        QTest::newRow("markup characters escaped, percent kept")
                << QVariantList{QStringLiteral("A<B>&C"), QStringLiteral("50 % %1 %2")}
                << "<tr><td><p>A&lt;B&gt;&C</p></td><td><p>50 % %1 %2</p></td></tr>";
        // Text that spells an entity prints as typed: escape once, and only once.
        QTest::newRow("typed entity")
                << QVariantList{QStringLiteral("A&lt;B")} << "<tr><td><p>A&amp;lt;B</p></td></tr>";
    }

    void plainRow()
    {
        QFETCH(QVariantList, values);
        QFETCH(QString, row);
        QCOMPARE(TableMarkup::plainRow(values), row);
    }

    void openAndClose()
    {
        // Without attributes the tag is closed at once, with no space left after its name.
        QCOMPARE(TableMarkup::tableOpen(), QStringLiteral("<table>"));
        QCOMPARE(TableMarkup::tableClose(), QStringLiteral("</table>"));
        // Attributes in the order given.
        QCOMPARE(TableMarkup::tableOpen({{"padding", "0"}, {"border", "0"}}),
                 QStringLiteral("<table padding=\"0\" border=\"0\">"));
    }

    void headRows_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("marked");
        // The opening table tag passes through untouched and both rows are marked. The mark goes
        // in front of attributes the row already has, as with border in the second row.
        QTest::newRow("table and two rows")
                << "<table><tr><td><p>a</p></td></tr><tr border=\"1\"><td rowspan=\"2\"><p>b</p></td></tr>"
                << "<table><tr header=\"1\"><td><p>a</p></td></tr><tr header=\"1\" border=\"1\">"
                   "<td rowspan=\"2\"><p>b</p></td></tr>";
        // The rows of a table inside a cell are the cell's, not the head's.
        QTest::newRow("table in a cell")
                << "<tr><td><table><tr><td><p>x</p></td></tr></table></td></tr>"
                << "<tr header=\"1\"><td><table><tr><td><p>x</p></td></tr></table></td></tr>";
        // Marking is repeatable: a row that has the mark comes back unchanged and does not get the
        // attribute twice.
        QTest::newRow("marked already") << "<tr header=\"1\"><td></td></tr>" << "<tr header=\"1\"><td></td></tr>";
        // A text of a cell is no row.
        QTest::newRow("text") << "<tr><td><p>&lt;tr&gt; <trace></p></td></tr>"
                              << "<tr header=\"1\"><td><p>&lt;tr&gt; <trace></p></td></tr>";
        // Empty markup comes back empty, with no row made up for it.
        QTest::newRow("none") << "" << "";
    }

    void headRows()
    {
        QFETCH(QString, rows);
        QFETCH(QString, marked);
        QCOMPARE(TableMarkup::headRows(rows), marked);
    }

    // A cell writes its attributes in the order they are set, each in
    // single quotes.
    void cells_data()
    {
        using Align = TableCell::Align;
        // The markup is made here, while the rows are being added, so the column already holds the
        // result and cells() has only two strings to compare.
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("markup");
        QTest::newRow("plain") << MarkupWriting::text(TableCell(), QStringLiteral("a")) << "<td><p>a</p></td>";
        // label() sets the shade before anything else is chained, so background-color comes first;
        // width, rowspan and colspan follow in the order of the calls.
        QTest::newRow("label, spans and widths in their order")
                << MarkupWriting::text(TableCell::label().width(20).rowSpan(2).colSpan(3), QStringLiteral("a"))
                << "<td background-color='#e5e5e5' width='20%' rowspan='2' colspan='3'><p>a</p></td>";
        // The same shade as a label's, but set after the width, so the two attributes change
        // places.
        QTest::newRow("width before the shade")
                << MarkupWriting::text(TableCell().width(50).shaded(), QStringLiteral("a"))
                << "<td width='50%' background-color='#e5e5e5'><p>a</p></td>";
        // align and bold go to the td, alignText and boldText to the p inside it. Both pairs write
        // the same attribute names, so only the tag tells them apart.
        QTest::newRow("cell and paragraph alignment, bold")
                << MarkupWriting::text(TableCell().align(Align::Left).bold().alignText(Align::Right).boldText(), QStringLiteral("a"))
                << "<td align='left' bold='1'><p align='right' bold='1'>a</p></td>";
        // A null text still gets its paragraph; only holding with empty contents leaves the cell
        // without one.
        QTest::newRow("height") << MarkupWriting::text(TableCell().align(Align::Left).height(90), QString())
                                << "<td align='left' height='90'><p></p></td>";
        QTest::newRow("room below the paragraph")
                << MarkupWriting::text(TableCell().spacingBelow(40), QStringLiteral("Podpis"))
                << "<td><p spacing-bottom='40'>Podpis</p></td>";
        // value formats and escapes what it is given, and a null variant leaves an empty
        // paragraph.
        QTest::newRow("value escaped, as Document::valueText prints it")
                << MarkupWriting::value(TableCell(), QStringLiteral("<A> & %1")) + MarkupWriting::value(TableCell(), 1.5)
                           + MarkupWriting::value(TableCell(), QDate(2024, 2, 1)) + MarkupWriting::value(TableCell(), QVariant())
                << "<td><p>&lt;A&gt; & %1</p></td><td><p>1,50</p></td><td><p>01-02-2024</p></td><td><p></p></td>";
        // The caption goes in as ready markup, so a caller must escape plain text in it
        // beforehand; the value is escaped here.
        QTest::newRow("captioned: the caption as markup, the value escaped")
                << MarkupWriting::captioned(TableCell().width(25), QStringLiteral("<b>Ulica</b>"), QStringLiteral("Polna <1>"))
                << "<td width='25%'><p><b>Ulica</b></p><p>Polna &lt;1&gt;</p></td>";
        // The second paragraph stays when there is no value, so a captioned cell has two
        // paragraphs either way.
        QTest::newRow("captioned, no value") << MarkupWriting::captioned(TableCell(), QStringLiteral("Data"), QVariant())
                                             << "<td><p>Data</p><p></p></td>";
        // holding writes the td around contents that are already markup and adds no paragraph. The
        // centring does not show on the td: it reaches the page only through the paragraph written
        // from the same look.
        QTest::newRow("paragraphs of the cell's paragraph attributes")
                << MarkupWriting::holding(TableCell().alignText(Align::Center),
                           MarkupWriting::paragraph(TableCell().alignText(Align::Center), QStringLiteral("a"))
                           + QStringLiteral("<check checked=\"1\"/>"))
                << "<td><p align='center'>a</p><check checked=\"1\"/></td>";
        // columnHeadLook(15) sets the shade and the width on the cell, and bold and centring on
        // its paragraph. The label in the middle holds nothing, so its td is empty.
        QTest::newRow("the forms' cells: plain, label, column head")
                << MarkupWriting::text(TableCell().width(10), QStringLiteral("a")) + MarkupWriting::holding(TableCell::label().colSpan(2), QString())
                           + MarkupWriting::text(TableCell::columnHeadLook(15), QStringLiteral("Masa odpadów [Mg]"))
                << "<td width='10%'><p>a</p></td><td background-color='#e5e5e5' colspan='2'></td>"
                   "<td background-color='#e5e5e5' width='15%'><p bold='1' align='center'>Masa odpadów "
                   "[Mg]</p></td>";
        // Calls for the cell and for the paragraph may be mixed in one chain: align comes before
        // spacingAbove in the second cell, yet each lands on its own tag.
        QTest::newRow("room above and beside the paragraph, in their order")
                << MarkupWriting::text(TableCell().spacingLeft(5).spacingRight(45), QStringLiteral("a"))
                           + MarkupWriting::text(TableCell().align(Align::Left).spacingAbove(70).alignText(Align::Center),
                                   QStringLiteral("b"))
                << "<td><p spacing-left='5' spacing-right='45'>a</p></td>"
                   "<td align='left'><p spacing-top='70' align='center'>b</p></td>";
        // Two alignments share one attribute, written in the order of the arguments: Top with
        // Center gives 'top center', Left with Top gives 'left top'.
        QTest::newRow("padding, the top or bottom alone and with a side either way")
                << MarkupWriting::holding(TableCell().padding(2).align(TableCell::Vertical::Bottom), QString())
                           + MarkupWriting::holding(TableCell().align(TableCell::Vertical::Top, Align::Center), QString())
                           + MarkupWriting::holding(TableCell().align(Align::Left, TableCell::Vertical::Top), QString())
                << "<td padding='2' align='bottom'></td><td align='top center'></td>"
                   "<td align='left top'></td>";
        // regularText writes bold='0' outright, which differs from a paragraph where nothing was
        // said of its weight.
        QTest::newRow("type size and weight said outright, in their order")
                << MarkupWriting::text(TableCell().colSpan(2).fontSize(9).regularText(), QStringLiteral("a"))
                << "<td colspan='2'><p font-size='9' bold='0'>a</p></td>";
        // paragraph writes only the p of a TableCell look, without a td around it, so the second
        // piece stands outside a cell.
        QTest::newRow("type size and a turned paragraph, in their order")
                << MarkupWriting::text(TableCell().fontSize(11).boldText().rotated(), QStringLiteral("Dane"))
                           + MarkupWriting::paragraph(TableCell().alignText(Align::Center).fontSize(20), QStringLiteral("A"))
                << "<td><p font-size='11' bold='1' rotate='1'>Dane</p></td><p align='center' font-size='20'>A</p>";
        // A border of 0 is written too and not dropped as if it were unset.
        QTest::newRow("light shade, a colour of its own, border")
                << MarkupWriting::holding(TableCell().lightShaded().border(1), QString()) + MarkupWriting::holding(TableCell().background("#abcdef").border(0), QString())
                << "<td background-color='#f7f7f7' border='1'></td><td background-color='#abcdef' border='0'></td>";
        QTest::newRow("both alignments, the vertical one alone")
                << MarkupWriting::holding(TableCell().colSpan(4).align(Align::Left, TableCell::Vertical::Top), QString())
                           + MarkupWriting::holding(TableCell().align(Align::Center, TableCell::Vertical::Middle), QString())
                           + MarkupWriting::holding(TableCell().align(TableCell::Vertical::Top), QString())
                << "<td colspan='4' align='left top'></td><td align='center middle'></td><td align='top'></td>";
        // heading(n) changes the tag itself, to h1, h2 or h3, and the other attributes stay on it.
        // text does not escape, so the second heading escapes its own text first; escaping again
        // would turn &lt; into &amp;lt;.
        QTest::newRow("paragraphs: plain, a heading centred, a heading of escaped text, room above")
                << MarkupWriting::text(Paragraph().bold(), QStringLiteral("a"))
                           + MarkupWriting::text(Paragraph().heading(1).align(Align::Center), QStringLiteral("Tytuł"))
                           + MarkupWriting::text(Paragraph().heading(2), Markup::escape(QStringLiteral("<B> & %1")))
                           + MarkupWriting::text(Paragraph().heading(3).spacingAbove(20), QString())
                << "<p bold='1'>a</p><h1 align='center'>Tytuł</h1><h2>&lt;B&gt; & %1</h2><h3 spacing-top='20'></h3>";
        QTest::newRow("empty lines and the sheet's end") << MarkupWriting::blank(2) + MarkupWriting::pageBreak()
                                                         << "<p></p><p></p><break/>";
        QTest::newRow("type size, room above")
                << MarkupWriting::text(TableCell().fontSize(7).spacingAbove(93), QStringLiteral("data i podpis"))
                << "<td><p font-size='7' spacing-top='93'>data i podpis</p></td>";
    }

    void cells()
    {
        QFETCH(QString, cell);
        QFETCH(QString, markup);
        QCOMPARE(cell, markup);
    }

    // What a test reads back of the cells (CellForms): the text, then what
    // sets the cell apart, whatever the attributes' order and quotes; every
    // other attribute and the head rows where asked.
    void cellsReadBack_data()
    {
        using Align = TableCell::Align;
        // The marks travel as a plain int, since the flags are combined with | and converted back
        // only for the call to CellForms::table.
        QTest::addColumn<QString>("markup");
        QTest::addColumn<int>("marks");
        QTest::addColumn<CellForms::Rows>("expected");
        // One table serves the first two rows of data, so their results differ only by the marks
        // asked for. Its second row has a cell of two unlike paragraphs, a turned label and a
        // caption without a value.
        const QString table = TableMarkup::tableOpen()
                + QStringLiteral("<tr header='1'>") + MarkupWriting::text(TableCell::columnHeadLook(25), QStringLiteral("Kod"))
                + MarkupWriting::text(TableCell().colSpan(2), QStringLiteral("a")) + QStringLiteral("</tr>")
                + TableMarkup::row(MarkupWriting::holding(TableCell().width(34),
                                           MarkupWriting::paragraph(TableCell().fontSize(20).boldText(), QStringLiteral("A"))
                                           + MarkupWriting::paragraph(TableCell(), QStringLiteral("dla &lt;B&gt;")))
                                   + MarkupWriting::text(TableCell::label().rowSpan(6).rotated().alignText(Align::Center), QStringLiteral("Dane"))
                                   + MarkupWriting::captioned(TableCell(), QStringLiteral("NIP"), QVariant()))
                + TableMarkup::tableClose();
        // Expected texts read as the cell's text, a bar, then its marks. Bold is told for the
        // first cell of the second row though only one of its two paragraphs is bold; the type
        // size and the turning are left out without EveryAttribute.
        QTest::newRow("the marks alone") << table << 0
                                         << CellForms::Rows{{"Kod|shade bold 25% center", "a|span 2"},
                                                            {"A\ndla <B>|bold 34%", "Dane|shade rows 6 center", "NIP\n"}};
        // Where paragraphs differ, an attribute lists one entry for each: 20 for the first and a
        // dash for the second, which sets no size. HeadRows puts "head" before the cells of the
        // marked row.
        QTest::newRow("every attribute, head rows")
                << table << int(CellForms::EveryAttribute | CellForms::HeadRows)
                << CellForms::Rows{{"head", "Kod|shade bold 25% center", "a|span 2"},
                                   {"A\ndla <B>|bold 34% font-size=20 / -", "Dane|shade rows 6 center rotate=1",
                                    "NIP\n"}};
        // The light shade is told by a word and any other colour by its value. A weight of 0 shows
        // as bold=0, so it is not mistaken for a weight left unset.
        QTest::newRow("shades, a paragraph said not bold, room below")
                << TableMarkup::tableOpen()
                        + TableMarkup::row(MarkupWriting::text(TableCell().lightShaded().border(1), QStringLiteral("a"))
                                           + MarkupWriting::text(TableCell().background("#abcdef").regularText(), QStringLiteral("b"))
                                           + MarkupWriting::text(TableCell().spacingBelow(40),
                                                   QStringLiteral("Podpis")))
                        + TableMarkup::tableClose()
                << int(CellForms::EveryAttribute)
                << CellForms::Rows{{"a|light border=1", "b|#abcdef bold=0", "Podpis|spacing-bottom=40"}};
        // Both paragraphs are aligned right, so "right" stands once, without the slash that parts
        // differing values.
        QTest::newRow("paragraphs alike are told once")
                << TableMarkup::tableOpen()
                        + TableMarkup::row(MarkupWriting::holding(TableCell(),
                                MarkupWriting::paragraph(TableCell().alignText(Align::Right), QStringLiteral("1"))
                                + MarkupWriting::paragraph(TableCell().alignText(Align::Right), QStringLiteral("2"))))
                        + TableMarkup::tableClose()
                << int(CellForms::EveryAttribute) << CellForms::Rows{{"1\n2|right"}};
    }

    void cellsReadBack()
    {
        QFETCH(QString, markup);
        QFETCH(int, marks);
        QFETCH(CellForms::Rows, expected);
        QCOMPARE(CellForms::table(markup, CellForms::Marks::fromInt(marks)), expected);
    }

    // The reader keeps apart what the cell and its paragraphs set.
    void cellAndParagraphAttributes()
    {
        // The cell is written by the same calls the other tests use, so the reader is checked
        // against real output of the writer.
        const QList<MarkupCells::Table> tables = MarkupCells::tables(
                TableMarkup::tableOpen() + TableMarkup::row(MarkupWriting::text(TableCell::columnHeadLook(25), QStringLiteral("Kod"))) + TableMarkup::tableClose());
        // QList::value gives an empty table when none was read, so a failed read ends in the
        // comparisons below and not in an index out of range.
        const MarkupCells::Cell cell = tables.value(0).value(0).cells.value(0);
        // A QMap sorts by key, so the order of the attributes is not checked here; the width keeps
        // its percent sign.
        QCOMPARE(cell.attributes, (QMap<QString, QString>{{"background-color", TableCell::Shade}, {"width", "25%"}}));
        // The list has one map for each paragraph, so its length also proves that a single
        // paragraph was read.
        QCOMPARE(cell.paragraphAttributes,
                 (QList<QMap<QString, QString>>{{{"bold", "1"}, {"align", "center"}}}));
    }
};

VESTRANO_TEST_MAIN(tst_TableMarkup)
#include "tst_tablemarkup.moc"
