/*
 * Tests that long reports come out the same however their tables are stored, read or laid out.
 * Small builders produce report markup with tables of a chosen length, and the helpers turn a laid
 * out report into one image per sheet or into a list of table cells. Most tests build two reports
 * from related markup and compare these results exactly, so a difference of one pixel fails. The
 * others check what a report says about itself when its markup is malformed, when a bound is
 * passed, or when a callback stops reading or layout. The data functions use a picture written by
 * initTestCase, so that has to run first.
 */
#include "PaintedTypeSizes.h"
#include "TestMain.h"
#include "ToolOutput.h"

#include "KestrionBlockCell_p.h"
#include "KestrionContent_p.h"
#include "KestrionReport.h"
#include "KestrionTable_p.h"
#include "KestrionTableSegment_p.h"
#include "KestrionText_p.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Kestrion;

namespace {

// A document type keeps the tables of a report whole in memory: the same
// report printed so is what a report whose tables keep their rows as markup
// must print.
const QString documentType = QStringLiteral("<!DOCTYPE report>");

// Wraps content in a complete report with small type and a page number in the footer, so that
// sheets differ even where their rows look alike. Other frames, such as a header or a watermark,
// can be passed in and stand before the content in the markup.
QString report(const QString &content, const QString &frames = QString())
{
    // Both strings go into one arg() call, which fills the two places in a single pass. With
    // chained calls, a percent sign followed by a digit inside the content would be taken for a
    // place to fill.
    return QStringLiteral("<report><style><p font-size=\"8\"/><text font-size=\"8\"/></style>%2<content>%1</content>"
                          "<footer><text align=\"right\">Strona $currentPage</text></footer></report>")
        .arg(content, frames);
}

// Numbered words show where a text was broken or lost: the stem "beta" with a count of 3 gives
// "beta1 beta2 beta3". A count of 0 gives an empty string.
QString words(const QString &stem, int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list.append(stem + QString::number(i));
    return list.join(QLatin1Char(' '));
}

// A record card's table: three header rows with spans, fixed columns, centred
// and right-aligned values, empty cells and names that wrap.
QString cardTable(int rows)
{
    // The header fills a grid of four columns with six cells: three in the first row, one in the
    // second and two in the third. The first and last columns are covered by cells spanning all
    // three rows. The column under "poza nią" has no width of its own, so its size is left to the
    // layout.
    QString table = QStringLiteral(
        "<table border='0.5'><tr header='1'><td width='10%' rowspan='3' background-color='#e5e5e5'>"
        "<p align='center'>Data</p></td><td colspan='2' background-color='#e5e5e5'><p align='center'>Masa "
        "wytworzonych odpadów [Mg]</p></td><td width='12%' rowspan='3'><p>Osoba sporządzająca</p></td></tr>"
        "<tr header='1'><td colspan='2'><p bold='1' align='center'>We własnym zakresie</p></td></tr>"
        "<tr header='1'><td width='8%'><p align='center'>w instalacji</p></td><td><p>poza nią</p></td></tr>");
    // Picked by row % 4, so row 1 has an empty name, row 2 the long one, row 3 "X" and row 4 "Jan
    // Kowalski". Several tests replace or look for these exact texts.
    const QStringList names{QStringLiteral("Jan Kowalski"), QString(),
                            QStringLiteral("Przemysław Grzegorz Brzęczyszczykiewicz-Żółćkowski"), QStringLiteral("X")};
    // A row's content follows from its number alone, so a shorter card is the exact beginning of a
    // longer one. Tests that compare a cut table with the full one rely on this.
    for (int row = 1; row <= rows; ++row) {
        // Row 1 reads 2024-02-02, 0.0137, 1.5 and an empty name. Every third row leaves the second
        // cell empty, and month 01 comes up where the row number divides by 12, as in row 12 with
        // 2024-01-13.
        table += QStringLiteral("<tr><td><p align='center'>2024-%1-%2</p></td><td><p align='right'>%3</p></td>"
                                "<td><p align='right'>%4</p></td><td><p>%5</p></td></tr>")
                     .arg(row % 12 + 1, 2, 10, QLatin1Char('0'))
                     .arg(row % 28 + 1, 2, 10, QLatin1Char('0'))
                     .arg(row % 3 ? QString::number(row * 0.0137, 'f', 4) : QString())
                     .arg(QString::number(row * 1.5, 'f', 1), names.at(row % names.size()));
    }
    return table + QStringLiteral("</table>");
}

// The record card's table with a width asked for every column, as the
// registers' tables have it: its column widths do not depend on its rows.
QString fixedCardTable(int rows)
{
    // Works by replacing exact pieces of the header that cardTable writes, so a change to that
    // markup has to be made here too; a text that is not found is passed over silently. Afterwards
    // the four columns ask for 10, 8, 20 and 12 percent, and the cell over the middle two for 30.
    return cardTable(rows).replace(QStringLiteral("<td><p>poza nią</p></td>"),
                                   QStringLiteral("<td width='20%'><p>poza nią</p></td>"))
        .replace(QStringLiteral("<td colspan='2' background-color"), QStringLiteral("<td colspan='2' width='30%' background-color"));
}

// Rows of every kind between plain ones: tall rows divided over pages, cells
// spanning rows, nested tables, check boxes, pictures, turned, justified and
// framed texts, empty rows, and text or comments that make rows of their own.
QString mixedTable(int rows, const QString &picture)
{
    // The header row sets up three columns, a width for the first one only. With rows at 0 the
    // result is this header and the closing tag, which another test uses to measure how much to
    // cut off.
    QString table = QStringLiteral("<table padding='3'><tr header='1'><td width='35%'><p bold='1'>Nazwa</p></td>"
                                   "<td><p bold='1'>Opis</p></td><td><p bold='1'>Znak</p></td></tr>");
    for (int row = 1; row <= rows; ++row) {
        // The kinds repeat every 11 rows: remainders 0 to 4 are the special ones and 5 to 10 fall
        // to the plain default. A table needs at least 11 rows to hold every kind, since row 11 is
        // the first with remainder 0.
        switch (row % 11) {
        case 0:
            // The 700 words make a row too tall for a small page, while the 150 beside it span
            // into the next row. Dividing the tall row therefore has to carry a spanning cell
            // along with it.
            table += QStringLiteral("<tr><td><p>%1</p></td><td rowspan='2'><p>%2</p></td><td><check/></td></tr>"
                                    "<tr><td><p>po %3</p></td><td><check checked='0'/></td></tr>")
                         .arg(words(QStringLiteral("alfa"), 700), words(QStringLiteral("beta"), 150))
                         .arg(row);
            break;
        case 1:
            // The cell spans 4 rows although three tr elements are written here, so where it ends
            // depends on how the text and the comment between them are counted. Both ways of
            // keeping a table have to agree on that.
            table += QStringLiteral("<tr><td rowspan='4'><p>%1</p></td><td><p>1</p></td><td><p>2</p></td></tr>"
                                    "<tr><td><p>3</p></td><td/></tr>\n  <!-- uwaga -->\n  <tr/>")
                         .arg(words(QStringLiteral("gamma"), 30));
            break;
        case 2:
            // A table inside a cell, a scaled picture and a turned text stand in one row, so the
            // row's height has to come from blocks measured in quite different ways.
            table += QStringLiteral("<tr><td><table><tr><td><p>w1</p></td><td><check size='8'/></td></tr>"
                                    "<tr><td colspan='2'><p>w2 %1</p></td></tr></table></td>"
                                    "<td align='center middle'><image src='%2' scale='0.5'/></td>"
                                    "<td><p rotate='1'>obrót</p></td></tr>")
                         .arg(row)
                         .arg(picture);
            break;
        case 3:
            // The framed paragraph, the justified text and the fixed height of 45 sit side by
            // side, and the last cell holds the same page number variable as the footer.
            table += QStringLiteral("<tr><td align='center'><p background-color='#dddddd' border-width='1'>ramka</p>"
                                    "</td><td><p align='justify'>tekst wyjustowany dłuższy niż jego kolumna %1</p></td>"
                                    "<td height='45'><p>$currentPage</p></td></tr>")
                         .arg(row);
            break;
        case 4:
            // Holds a CDATA section, a character outside the 16-bit range, entities beside a bare
            // ampersand, and line ends within a text. The fourth cell lies beyond the three
            // columns of the header row, and the loose word after the row belongs to no cell.
            table += QStringLiteral("<tr><td><p><![CDATA[ <cdata> ]]>zażółć gęślą jaźń 😀 &lt;b&gt; A & B</p></td>"
                                    "<td><p>a\nb\n\nc</p></td><td><p/></td><td><p>poza kolumnami</p></td></tr> tekst ");
            break;
        default:
            // The middle text grows with row % 40, from no letters in row 40 to 39 in row 39, so
            // row heights vary where the column is too narrow for it.
            table += QStringLiteral("<tr><td padding='2' border='0'><p spacing-top='3' spacing-left='4'>%1</p></td>"
                                    "<td><p italic='1'>opis %1 %2</p></td><td><p font-size='12'>%3</p></td></tr>")
                         .arg(row)
                         .arg(QString(QLatin1Char('x')).repeated(row % 40))
                         .arg(row % 7);
        }
    }
    return table + QStringLiteral("</table>");
}

// Paints each sheet on its own blank image, from the last to the first if reversed is set. Layout
// has to come before paintSheet, because it gives the number of sheets. A report that lays out to
// 0 sheets gives an empty list.
QList<QImage> sheets(Report &report, const QSize &page, bool reversed)
{
    const int count = report.layout(page);
    QList<QImage> images(count);
    for (int i = 0; i < count; ++i) {
        // With 5 sheets reversed, the first pass paints sheet 4. The image is still stored under
        // the sheet's own index, so lists painted in either order compare position by position.
        const int index = reversed ? count - 1 - i : i;
        QImage image(page, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        report.paintSheet(&painter, index);
        // The painter is ended before the image is stored, so nothing draws on it any more when
        // the list comes to share its data.
        painter.end();
        images[index] = image;
    }
    return images;
}

// Runs the path a printer takes: one painter for the whole report and a callback in place of a new
// page. The result is never empty, since the last image is added even if nothing was painted.
QList<QImage> printed(Report &report, const QSize &page)
{
    QList<QImage> images;
    QImage image(page, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    report.paint(&painter, page, [&] {
        // The callback comes between two sheets, when the finished one is still on the image. A
        // deep copy keeps that sheet, because the same image is wiped and painted again for the
        // next one.
        images.append(image.copy());
        image.fill(Qt::white);
    });
    painter.end();
    // No callback follows the last sheet, so it is collected here; without this line the list
    // would be one sheet short.
    images.append(image);
    return images;
}

// Every table among the blocks of the report's content frames.
QList<Table *> contentTables(const Report &report)
{
    // The pointers are the report's own blocks and not copies, so they are used while the report
    // still holds that content. Tables nested in a cell are not listed, as cells are not searched.
    QList<Table *> tables;
    for (FrameInterface *frame : report.frames()) {
        // This check is what makes the static_cast below valid, as headers, footers and other
        // frames are not Content.
        if (frame->type() != FrameInterface::ContentType)
            continue;
        for (BlockInterface *block : static_cast<Content *>(frame)->blocks()) {
            if (auto *table = dynamic_cast<Table *>(block))
                tables.append(table);
        }
    }
    return tables;
}

// Each cell of the table's segments in order: where it stands, its spans and
// the texts of its blocks; "!" where a segment does not start where the last
// one ended.
QStringList visitedCells(const Table &table, int *segments)
{
    // The first header cell of a card becomes "0,0 3x1 Data": row, column, row span by column
    // span, then the texts. Plain strings let two tables be compared with one QCOMPARE that also
    // shows the first difference.
    QStringList cells;
    int end = 0;
    *segments = 0;
    table.visitSegments([&](const TableSegment &segment) {
        ++*segments;
        // Segments have to follow on from each other: one ending at row 64 must be followed by one
        // starting at row 64. A gap or an overlap leaves a mark that the expected list lacks.
        if (segment.firstRow() != end)
            cells.append(QStringLiteral("!"));
        end = segment.endRow();
        for (const TableSegment::Placed &placed : segment.placed()) {
            QStringList texts;
            // A cell of another kind, or one without text blocks, still gets its entry, only with
            // no text after the spans. The number of entries is therefore the number of cells.
            if (auto *cell = dynamic_cast<BlockCell *>(placed.cell)) {
                for (BlockInterface *block : cell->blocks()) {
                    if (auto *text = dynamic_cast<Text *>(block))
                        texts.append(text->text());
                }
            }
            cells.append(QStringLiteral("%1,%2 %3x%4 %5")
                             .arg(placed.row).arg(placed.column).arg(placed.rowSpan).arg(placed.columnSpan)
                             .arg(texts.join(QLatin1Char('|'))));
        }
        // Returning true asks for the next segment; false would end the walk early.
        return true;
    });
    // Catches rows missing after the last segment, which the check between segments cannot see.
    if (end != table.rowCount())
        cells.append(QStringLiteral("!"));
    return cells;
}

} // namespace

// Qt Test runs the private slots in turn, after initTestCase, and feeds each test the rows that
// its _data slot adds.
class TestLongReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keptRowsPrintAsRowsHeldWhole_data();
    void keptRowsPrintAsRowsHeldWhole();
    void rowsNotWellFormedLeaveNothing_data();
    void rowsNotWellFormedLeaveNothing();
    void readsAlikeWhereverItsPiecesEnd_data();
    void readsAlikeWhereverItsPiecesEnd();
    void moreBlocksThanOnceAllowedPrintWhole();
    void boundsTellTheCallerWhatWasLeftOut_data();
    void boundsTellTheCallerWhatWasLeftOut();
    void realShapedReportIsComplete();
    void segmentsVisitEveryCellInMarkupOrder();
    void firstSheetOfTheFirstRowsIsTheWholeReportsFirst_data();
    void firstSheetOfTheFirstRowsIsTheWholeReportsFirst();
    void theStartOfAMarkupGivesItsFirstSheet_data();
    void theStartOfAMarkupGivesItsFirstSheet();
    void layoutStopsBetweenSheets();
    void readingStopsBetweenSegments();

private:
    // Holds the picture and the printed PDF, and is removed with its files when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    // Path of the picture that mixedTable refers to; empty until initTestCase has written the
    // file.
    QString m_picture;
    // Whether pdftotext was found; the test that reads text back from a PDF is skipped without it.
    bool m_poppler = false;
};

void TestLongReports::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Turns off the library's debug messages, which could otherwise flood the output for reports
    // of this length.
    QLoggingCategory::setFilterRules(QStringLiteral("vestrano.kestrion.debug=false"));
    m_picture = m_dir.filePath(QStringLiteral("picture.png"));
    QImage picture(40, 60, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(m_picture));
    m_poppler = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

void TestLongReports::keptRowsPrintAsRowsHeldWhole_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QSize>("page");
    // Long enough for many segments of rows, with rows divided over pages
    // and header rows on every page.
    QTest::newRow("record card") << report(QStringLiteral("<h1>Karta</h1>") + cardTable(150)
                                           + QStringLiteral("<p>Koniec</p>"))
                                 << QSize(792, 1121);
    QTest::newRow("record card, landscape") << report(cardTable(150)) << QSize(1121, 792);
    QTest::newRow("rows of every kind") << report(mixedTable(150, m_picture)) << QSize(700, 480);
    // At a width of 60 the columns hold only a few letters, so texts break far more often and rows
    // grow much taller; 70 rows are enough here.
    QTest::newRow("rows of every kind, narrow page") << report(mixedTable(70, m_picture)) << QSize(60, 300);
    // Of the ten rows in the second table, row 4 alone is dated 2024-05, so it alone becomes a
    // header row below ordinary ones.
    QTest::newRow("a header row in the middle, two tables, two contents")
        << QStringLiteral("<report><content spacing='3'><p>przed</p>%1<break/>%2</content><content>%3</content>"
                          "<header><p>Nagłówek</p></header></report>")
               .arg(cardTable(80), cardTable(10).replace(QStringLiteral("<tr><td><p align='center'>2024-05"),
                                                         QStringLiteral("<tr header='1'><td><p align='center'>2024-05")),
                    mixedTable(80, m_picture))
        << QSize(500, 400);
    // Rows of the plainest markup are read directly: every form they take,
    // and markup that turns out otherwise after many segments of them.
    const QString plain = cardTable(150)
                              .replace(QStringLiteral("<tr>"), QStringLiteral("\n  <tr >\n    "))
                              .replace(QStringLiteral("</td><td>"), QStringLiteral("</td>\t<td >"))
                              .replace(QStringLiteral("<p></p>"), QStringLiteral("<p/>"))
                              .replace(QStringLiteral("<p>X</p>"), QStringLiteral("<p>  </p>"))
                              .replace(QStringLiteral("<td><p align='center'>2024-01"),
                                       QStringLiteral("<td/><td><p align=\"center\" >2024-01"));
    QTest::newRow("plain rows in every form, tables one after another")
        << report(plain + QStringLiteral("<p>między</p>") + cardTable(70)
                  + QStringLiteral("<table><tr><td><p>a\nb\u00a0c</p><text> </text><h1>d</h1></td><td/></tr>"
                                   "</table><p>po</p>"))
        << QSize(792, 1121);
    // Without header rows the first rows of the table are ordinary ones, spans included. The
    // comment comes only after the last row, when the rest of the table has already been read.
    QTest::newRow("plain rows without header rows, then a comment")
        << report(cardTable(150)
                      .remove(QStringLiteral(" header='1'"))
                      .replace(QStringLiteral("</table>"), QStringLiteral("<!-- koniec --></table>")))
        << QSize(792, 1121);
    // The entities stand in a text and in an attribute value, next to a bare ampersand. In row 1
    // the value 1.5 becomes a text reading <1>.5, which must not be taken for a tag.
    QTest::newRow("plain rows with ampersands and entities")
        << report(cardTable(150)
                      .replace(QStringLiteral("<p>Jan Kowalski</p>"), QStringLiteral("<p>Jan &amp; Kowalski & syn</p>"))
                      .replace(QStringLiteral("<p align='right'>1"), QStringLiteral("<p align='right&amp;'>&lt;1&gt;")))
        << QSize(792, 1121);
    QTest::newRow("plain rows, then an element in a text")
        << report(cardTable(150).replace(QStringLiteral("<p>X</p></td></tr></table>"),
                                         QStringLiteral("<p>X<b>Y</b></p></td></tr></table>")))
        << QSize(792, 1121);
    QTest::newRow("line ends, byte order mark") << QString(QChar(0xfeff)) + report(mixedTable(90, m_picture)).replace(
                                                       QLatin1Char('\n'), QLatin1String("\r\n"))
                                                << QSize(792, 1121);
}

void TestLongReports::keptRowsPrintAsRowsHeldWhole()
{
    QFETCH(QString, markup);
    QFETCH(QSize, page);
    Report kept;
    kept.setContent(markup);
    Report whole;
    const bool byteOrderMark = markup.startsWith(QChar(0xfeff));
    // The document type has to come after the byte order mark, which counts as one only at the
    // very start of the text.
    whole.setContent(byteOrderMark ? QString(QChar(0xfeff)) + documentType + markup.mid(1) : documentType + markup);
    const QList<Table *> keptTables = contentTables(kept);
    QVERIFY(!keptTables.isEmpty());
    // Without this check and the opposite one below, both reports might store their tables the
    // same way and the comparison would prove nothing.
    for (Table *table : keptTables)
        QVERIFY(table->isKeptAsMarkup());
    for (Table *table : contentTables(whole))
        QVERIFY(!table->isKeptAsMarkup());

    // Printed in order, as a printer does, and sheet by sheet backwards, as
    // a preview may: the same sheets as the tables held whole give.
    const QList<QImage> expected = printed(whole, page);
    // Enough sheets to be sure that rows were divided and headers repeated, instead of everything
    // fitting on one page.
    QVERIFY(expected.size() > 3);
    const QList<QImage> inOrder = printed(kept, page);
    // The same report has just been painted in order, so this also shows that one pass leaves
    // nothing behind that changes the next.
    const QList<QImage> backwards = sheets(kept, page, true);
    QCOMPARE(inOrder.size(), expected.size());
    QCOMPARE(backwards.size(), expected.size());
    for (int sheet = 0; sheet < expected.size(); ++sheet) {
        QVERIFY2(inOrder.at(sheet) == expected.at(sheet), qPrintable(QStringLiteral("sheet %1").arg(sheet)));
        QVERIFY2(backwards.at(sheet) == expected.at(sheet), qPrintable(QStringLiteral("sheet %1").arg(sheet)));
    }
    QCOMPARE(kept.isComplete(), whole.isComplete());
    QVERIFY(kept.isComplete());
}

void TestLongReports::rowsNotWellFormedLeaveNothing_data()
{
    // Each entry is a piece of markup put in just before the table's closing tag, with one mistake
    // that makes it malformed.
    QTest::addColumn<QString>("rows");
    QTest::newRow("crossed end tags") << QStringLiteral("<tr><td><p>a</td></p></tr>");
    QTest::newRow("attribute twice") << QStringLiteral("<tr><td width='10' width='20'><p>a</p></td></tr>");
    QTest::newRow("attributes not apart") << QStringLiteral("<tr><td><p bold='1'align='center'>a</p></td></tr>");
    QTest::newRow("value without quotes") << QStringLiteral("<tr><td width=10><p>a</p></td></tr>");
    QTest::newRow("less-than in a value") << QStringLiteral("<tr><td><p align='<'>a</p></td></tr>");
    QTest::newRow("end of a section in text") << QStringLiteral("<tr><td><p>a]]>b</p></td></tr>");
    QTest::newRow("control character") << QStringLiteral("<tr><td><p>a\u0001b</p></td></tr>");
    // The fault shows only when the table's end tag arrives while the row is still open.
    QTest::newRow("row left open") << QStringLiteral("<tr><td><p>a</p></td>");
    QTest::newRow("name of digits") << QStringLiteral("<tr><td><1>a</1></td></tr>");
}

void TestLongReports::rowsNotWellFormedLeaveNothing()
{
    // After many rows that are read directly.
    QFETCH(QString, rows);
    const QString markup = report(cardTable(150).replace(QStringLiteral("</table>"), rows + QStringLiteral("</table>")));
    // Both ways of keeping a table must refuse the markup and drop the 150 good rows already read:
    // no frames, not complete, and a layout of 0 sheets.
    for (const QString &each : {markup, documentType + markup}) {
        Report read;
        read.setContent(each);
        QVERIFY(read.frames().isEmpty());
        QVERIFY(!read.isComplete());
        QCOMPARE(read.layout(QSize(792, 1121)), 0);
    }
}

void TestLongReports::readsAlikeWhereverItsPiecesEnd_data()
{
    QTest::addColumn<QString>("markup");
    // Some hundred kilobytes: the reader is handed the markup a piece at a
    // time, and every kind of token comes to stand across a piece's end.
    QTest::newRow("rows of every kind") << report(mixedTable(400, m_picture));
    QTest::newRow("rows of every kind, tables held whole") << documentType + report(mixedTable(400, m_picture));
    QString tables;
    // The 300 tables have two rows each, so the reader keeps starting and ending tables before it
    // meets one of 800 rows. The last paragraph, numbered 299, is the one the test looks for.
    for (int table = 0; table < 300; ++table)
        tables += QStringLiteral("<p>Tabela %1 zażółć</p>").arg(table) + cardTable(2);
    QTest::newRow("many short tables, then a long one") << report(tables + cardTable(800));
}

void TestLongReports::readsAlikeWhereverItsPiecesEnd()
{
    QFETCH(QString, markup);
    const QSize page(792, 1121);
    Report first;
    first.setContent(markup);
    QVERIFY(first.isComplete());
    const QString text = PaintedTypeSizes::text(first, page);
    const int sheets = first.layout(page);
    QVERIFY(sheets > 10);
    // Makes sure that real text was extracted, since two empty texts would also compare equal. The
    // first sample comes from mixedTable, the second from the many short tables.
    QVERIFY(text.contains(QStringLiteral("zażółć gęślą jaźń 😀")) || text.contains(QStringLiteral("Tabela 299 zażółć")));
    // The shifts go from a single character to 4,099. A card's row is some 130 characters long, so
    // a piece's end moves both within one tag and on to quite different rows.
    for (const int shift : {1, 2, 3, 7, 31, 97, 211, 499, 1009, 4099}) {
        // White space before the first element moves every later byte.
        QString moved = markup;
        moved.replace(QStringLiteral("<report>"), QStringLiteral("<report>") + QString(shift, QLatin1Char(' ')));
        Report read;
        read.setContent(moved);
        QVERIFY2(read.isComplete(), qPrintable(QString::number(shift)));
        QVERIFY2(PaintedTypeSizes::text(read, page) == text, qPrintable(QString::number(shift)));
        QCOMPARE(read.layout(page), sheets);
    }
}

void TestLongReports::moreBlocksThanOnceAllowedPrintWhole()
{
    // The rows are checked by reading the text back from the PDF, which needs the outside tool.
    if (!m_poppler)
        QSKIP("pdftotext (poppler-utils) is needed");
    // 2,500 rows of a numbered text and 100 empty pictures each: 252,500
    // blocks, more than a report could hold at once.
    QString table = QStringLiteral("<table><tr header='1'><td><p>Lp.</p></td><td><p>Obrazy</p></td></tr>");
    const QString pictures = QStringLiteral("<image/>").repeated(100);
    constexpr int rows = 2500;
    for (int row = 1; row <= rows; ++row)
        table += QStringLiteral("<tr><td><p>pozycja %1.</p></td><td>%2</td></tr>").arg(row).arg(pictures);
    QElapsedTimer timer;
    timer.start();
    Report report;
    // The leading colons are needed because the local variable hides the function of the same
    // name.
    report.setContent(::report(table + QStringLiteral("</table>")));
    const QString file = m_dir.filePath(QStringLiteral("blocks.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    report.print(&printer, true);
    QVERIFY(report.isComplete());

    // Every row once, in order.
    const QString text = ToolOutput::pdfText(file, false);
    QList<int> numbers;
    // The full stop after the digits marks the end of the number, so it is captured whole, and the
    // header row does not match.
    const QRegularExpression row(QStringLiteral("pozycja (\\d+)\\."));
    for (auto it = row.globalMatch(text); it.hasNext();)
        numbers.append(it.next().captured(1).toInt());
    // The count finds rows lost or printed twice; the loop after it finds rows out of order.
    QCOMPARE(numbers.size(), rows);
    for (int i = 0; i < rows; ++i)
        QCOMPARE(numbers.at(i), i + 1);
    qInfo("%d rows printed in %lld ms", rows, timer.elapsed());
}

void TestLongReports::boundsTellTheCallerWhatWasLeftOut_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QSize>("page");
    const QSize a4(792, 1121);
    QTest::newRow("more blocks at once than allowed")
        << report(QStringLiteral("<check size='1'/>").repeated(250001)) << a4;
    // Here the blocks all stand in one cell, so keeping the table's rows as markup cannot spread
    // them over several segments.
    QTest::newRow("more blocks in one row than allowed at once")
        << report(QStringLiteral("<table><tr><td><p>a</p></td><td>%1</td></tr></table>")
                      .arg(QStringLiteral("<check size='1'/>").repeated(250001)))
        << a4;
    QTest::newRow("markup nested too deeply")
        << report(QStringLiteral("<div>").repeated(200) + QStringLiteral("</div>").repeated(200)) << a4;
    // Nine tables, each in a cell of the one before, stay far below the 200 levels of the entry
    // above in elements, so this is a bound on tables alone.
    QTest::newRow("tables nested too deeply")
        << report(QStringLiteral("<table><tr><td>").repeated(9) + QStringLiteral("<p>x</p>")
                  + QStringLiteral("</td></tr></table>").repeated(9))
        << a4;
    QTest::newRow("more columns than allowed")
        << report(QStringLiteral("<table><tr>%1</tr></table>").arg(QStringLiteral("<td><p>k</p></td>").repeated(300)))
        << a4;
    // The 1,200 blocks ask for a height of 120,000,000 in all, on a page only 1,121 high.
    QTest::newRow("more pages than allowed") << report(QStringLiteral("<test height='100000'/>").repeated(1200)) << a4;
    QTest::newRow("a row divided over more pages than allowed")
        << report(QStringLiteral("<table><tr><td>%1</td></tr></table>")
                      .arg(QStringLiteral("<check size='1000'/>").repeated(100002)))
        << a4;
    QTest::newRow("a watermark bigger than its picture")
        << report(QStringLiteral("<p>a</p>"), QStringLiteral("<watermark><check size='5000'/></watermark>")) << a4;
    QTest::newRow("a header leaving no room") << report(QStringLiteral("<p>a</p>"),
                                                        QStringLiteral("<header><test height='2000'/></header>"))
                                              << a4;
    // The content is the same as in the report that must be complete at the end of the test; only
    // the page size makes this one fail.
    QTest::newRow("a page of no height") << report(QStringLiteral("<p>a</p>")) << QSize(792, 0);
}

void TestLongReports::boundsTellTheCallerWhatWasLeftOut()
{
    QFETCH(QString, markup);
    QFETCH(QSize, page);
    Report report;
    report.setContent(markup);
    // Some bounds are met while reading, others only once a page size is known, so the state is
    // asked for after both steps.
    report.layout(page);
    QVERIFY(!report.isComplete());
    // A report that fits is complete again.
    report.setContent(::report(QStringLiteral("<p>a</p>")));
    report.layout(QSize(792, 1121));
    QVERIFY(report.isComplete());
}

void TestLongReports::realShapedReportIsComplete()
{
    // A year's record card of a busy installation.
    Report report;
    report.setContent(::report(QStringLiteral("<h1>Karta ewidencji odpadu</h1>") + cardTable(3000)
                               + QStringLiteral("<p>od 2024-01-01 do 2024-12-31</p>"),
                               QStringLiteral("<header><p>Karta 1/2024</p></header>")));
    // The landscape page is lower than the portrait one, so fewer rows fit on it and the 3,000
    // rows make more sheets.
    const int count = report.layout(QSize(1121, 792));
    QVERIFY(count > 50);
    QVERIFY(report.isComplete());
    // Any sheet, in any order, alone.
    QImage image(1121, 792, QImage::Format_RGB32);
    QPainter painter(&image);
    // The last sheet comes first, so it cannot depend on earlier ones having been painted. One
    // painter serves all three, with only the fill between them.
    for (int sheet : {count - 1, count / 2, 0}) {
        image.fill(Qt::white);
        report.paintSheet(&painter, sheet);
        // The sheet's header row and page number at least.
        int ink = 0;
        // Looking at every second pixel both ways gives 561 by 396 samples. Whatever is not pure
        // white counts, the grey behind header cells included.
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2)
                ink += image.pixel(x, y) != qRgb(255, 255, 255);
        }
        QVERIFY2(ink > 1000, qPrintable(QStringLiteral("sheet %1: %2").arg(sheet).arg(ink)));
    }
}

void TestLongReports::segmentsVisitEveryCellInMarkupOrder()
{
    // A writer walks the content's tables segment by segment: the cells of
    // a table kept as markup are those of the table held whole.
    const QString markup = report(cardTable(300));
    Report kept;
    kept.setContent(markup);
    Report whole;
    whole.setContent(documentType + markup);
    QCOMPARE(contentTables(kept).size(), 1);
    QCOMPARE(contentTables(whole).size(), 1);
    int keptSegments = 0;
    int wholeSegments = 0;
    // The two lists are made by the same walk, so they can differ only in what the tables hand
    // out.
    const QStringList keptCells = visitedCells(*contentTables(kept).first(), &keptSegments);
    const QStringList wholeCells = visitedCells(*contentTables(whole).first(), &wholeSegments);
    // Several segments prove that the kept table is really read in parts, while the one held whole
    // comes as a single segment.
    QVERIFY(keptSegments > 3);
    QCOMPARE(wholeSegments, 1);
    // Six header cells, as 3 + 1 + 2, and four cells in each of the 300 rows, 1,206 in all. A "!"
    // for a gap between segments would raise the count.
    QCOMPARE(keptCells.size(), 6 + 300 * 4);
    QCOMPARE(keptCells, wholeCells);
    // The header's third row has index 2, and its first cell lands in column 1 because "Data"
    // spans down through column 0. For the next check, row 299 has the name "X" since 299 % 4 is
    // 3, and stands at index 301 after the three header rows.
    QVERIFY(keptCells.contains(QStringLiteral("2,1 1x1 w instalacji")));
    QVERIFY(keptCells.contains(QStringLiteral("301,3 1x1 X")));

    // The visitor stops the walk.
    int visited = 0;
    // The visitor says yes to the first segment and no to the second, so a count of 2 means that
    // the walk ended at once.
    contentTables(kept).first()->visitSegments([&visited](const TableSegment &) { return ++visited < 2; });
    QCOMPARE(visited, 2);
}

void TestLongReports::firstSheetOfTheFirstRowsIsTheWholeReportsFirst_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QSize>("page");
    // Whether a first sheet can be given from the first rows alone, that is, whether nothing later
    // in the markup could change it.
    QTest::addColumn<bool>("shown");
    const QSize portrait(792, 1121);
    const QSize landscape(1121, 792);
    QTest::newRow("card of 3,000 rows") << report(QStringLiteral("<h1>Karta</h1>") + fixedCardTable(3000)
                                                  + QStringLiteral("<p>Koniec</p>"))
                                        << portrait << true;
    QTest::newRow("card of 3,000 rows, landscape") << report(fixedCardTable(3000)) << landscape << true;
    QTest::newRow("card after tables of every kind, two contents")
        << QStringLiteral("<report><content spacing='3'><p>przed</p>%1%2</content><content>%3</content>"
                          "<header><p>Nagłówek</p></header></report>")
               .arg(fixedCardTable(12), fixedCardTable(600), mixedTable(40, m_picture))
        << QSize(500, 400) << true;
    QTest::newRow("plain rows in another form")
        << report(fixedCardTable(900)
                      .replace(QStringLiteral("<tr>"), QStringLiteral("\n  <tr >\n    "))
                      .replace(QStringLiteral("<p>Jan Kowalski</p>"), QStringLiteral("<p>Jan &amp; Kowalski & syn</p>")))
        << portrait << true;
    // Joins two tables into one. An empty mixedTable ends with the 8 characters of its closing
    // tag, so cutting its length less 8 from the front removes the opening tag and header row, and
    // leaves the rows and the closing tag.
    QTest::newRow("rows of every kind after the first rows")
        << report(fixedCardTable(300).replace(QStringLiteral("</table>"), QString())
                  + mixedTable(200, m_picture).mid(mixedTable(0, m_picture).size() - 8))
        << portrait << true;
    // Where the rest could change the first sheet, none is shown.
    QTest::newRow("a column sized by its cells") << report(cardTable(900)) << portrait << false;
    // The width stands after 900 rows, far beyond the 64 or 256 that are laid out, and still has
    // to be noticed.
    QTest::newRow("a width asked after the first rows")
        << report(fixedCardTable(900).replace(QStringLiteral("</table>"),
                                              QStringLiteral("<tr><td width='40%'><p>x</p></td><td/><td/><td/></tr></table>")))
        << portrait << false;
    // With 10 rows the table is over before either row limit, and the long paragraph after it
    // fills the rest of the sheet.
    QTest::newRow("the table ends on the first sheet")
        << report(fixedCardTable(10) + QStringLiteral("<p>%1</p>").arg(words(QStringLiteral("słowo"), 3000)))
        << portrait << false;
}

void TestLongReports::firstSheetOfTheFirstRowsIsTheWholeReportsFirst()
{
    QFETCH(QString, markup);
    QFETCH(QSize, page);
    QFETCH(bool, shown);
    // The whole report, laid out in one go and painted sheet by sheet.
    Report whole;
    whole.setContent(markup);
    const QList<QImage> expected = sheets(whole, page, false);
    QVERIFY(whole.isComplete());
    QVERIFY(expected.size() > 1);
    // The header rows alone fill no sheet.
    Report headers;
    QVERIFY(!headers.layOutHead(markup, 1, page));
    // Both limits must give the same answer and the same picture, so the result does not hang on
    // how many rows were read.
    for (const int rows : {64, 256}) {
        Report head;
        const bool first = head.layOutHead(markup, rows, page);
        const QString label = QStringLiteral("%1 rows").arg(rows);
        QVERIFY2(first == shown, qPrintable(label));
        if (!first)
            continue;
        // Fewer rows read than the whole report has.
        const auto rowsOf = [](const Report &report) {
            // Adds up the rows of all content tables, as the limit may cut a later table and leave
            // the earlier ones whole.
            int count = 0;
            for (const Table *table : contentTables(report))
                count += table->rowCount();
            return count;
        };
        QVERIFY2(rowsOf(head) < rowsOf(whole), qPrintable(label));
        QImage image(page, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        head.paintSheet(&painter, 0);
        painter.end();
        QVERIFY2(image == expected.first(), qPrintable(label));
    }
    // Read again whole, the same report lays out every sheet as before.
    Report again;
    // The answer is ignored on purpose: a head that was refused must leave the report as reusable
    // as one that was given.
    again.layOutHead(markup, 64, page);
    again.setContent(markup);
    const QList<QImage> afterHead = sheets(again, page, false);
    QCOMPARE(afterHead.size(), expected.size());
    for (int sheet = 0; sheet < expected.size(); ++sheet)
        QVERIFY2(afterHead.at(sheet) == expected.at(sheet), qPrintable(QStringLiteral("sheet %1").arg(sheet)));
}

void TestLongReports::theStartOfAMarkupGivesItsFirstSheet_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<bool>("shown");
    // The break ends the first sheet, so nothing in the rest can reach it, although the table of
    // 12 rows is not cut at all.
    QTest::newRow("a form, then long lists after a break")
        << QStringLiteral("<h1>Formularz</h1>") + fixedCardTable(12) + QStringLiteral("<break/><p>Dalej</p>")
        << fixedCardTable(600) + QStringLiteral("<p>Koniec</p>") << true;
    // An empty rest tells the test to compare with the card of 3,000 rows, whose first 512 rows
    // are the same as these.
    QTest::newRow("a card cut short")
        << QStringLiteral("<h1>Karta</h1>") + fixedCardTable(512)
        << QString() << true;
    // Five rows leave room on the sheet, so the next paragraph and table would still land on it;
    // no first sheet may be given.
    QTest::newRow("the start ends on the first sheet")
        << QStringLiteral("<h1>Formularz</h1>") + fixedCardTable(5)
        << QStringLiteral("<p>Dalej</p>") + fixedCardTable(600) << false;
}

// The start of a markup, whole blocks of it, gives the first sheet of the
// whole markup once it runs past that sheet, also where no table is cut.
void TestLongReports::theStartOfAMarkupGivesItsFirstSheet()
{
    QFETCH(QString, start);
    QFETCH(QString, rest);
    QFETCH(bool, shown);
    const QSize page(792, 1121);
    // A card cut short is the start of the longer card.
    const QString whole = rest.isEmpty()
            ? report(QStringLiteral("<h1>Karta</h1>") + fixedCardTable(3000) + QStringLiteral("<p>Koniec</p>"))
            : report(start + rest);
    Report laidOut;
    laidOut.setContent(whole);
    const QList<QImage> expected = sheets(laidOut, page, false);
    QVERIFY(expected.size() > 1);
    Report head;
    // The last argument says that the markup is only a beginning. The limit of 256 cuts the card
    // of 512 rows but none of the shorter tables.
    QCOMPARE(head.layOutHead(report(start), 256, page, true), shown);
    if (!shown)
        return;
    QImage image(page, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    head.paintSheet(&painter, 0);
    painter.end();
    QVERIFY(image == expected.first());
    // Not taken for the start unless told.
    if (!rest.isEmpty())
        QVERIFY(!Report().layOutHead(report(start), 256, page));
}

void TestLongReports::layoutStopsBetweenSheets()
{
    const QSize page(792, 1121);
    const QString markup = report(cardTable(400) + QStringLiteral("<p>Koniec</p>"));
    Report fresh;
    fresh.setContent(markup);
    const QList<QImage> expected = printed(fresh, page);
    QVERIFY(expected.size() > 5);

    Report report;
    report.setContent(markup);
    QList<int> told;
    // Yes after sheets 0 and 1, no after sheet 2. The sheet that gets the no is already placed, so
    // the return value is 3.
    const int placed = report.layout(page, [&told](int index) {
        told.append(index);
        return index < 2;
    });
    // Sheets 0 to 2 placed, then nothing more.
    QCOMPARE(told, QList<int>({0, 1, 2}));
    QCOMPARE(placed, 3);
    QVERIFY(!report.isComplete());
    // Laid out again in one go and printed sheet by sheet as it is placed:
    // the sheets of a report never stopped.
    QCOMPARE(report.layout(page), expected.size());
    QVERIFY(report.isComplete());
    // Painted backwards and then in order from the same layout, so neither way may rest on
    // anything left from the stopped one.
    const QList<QImage> again = sheets(report, page, true);
    const QList<QImage> inOrder = printed(report, page);
    QCOMPARE(inOrder.size(), expected.size());
    for (int sheet = 0; sheet < expected.size(); ++sheet) {
        QVERIFY2(again.at(sheet) == expected.at(sheet), qPrintable(QStringLiteral("sheet %1").arg(sheet)));
        QVERIFY2(inOrder.at(sheet) == expected.at(sheet), qPrintable(QStringLiteral("sheet %1").arg(sheet)));
    }
}

void TestLongReports::readingStopsBetweenSegments()
{
    const QSize page(792, 1121);
    const QString markup = report(cardTable(400));
    Report fresh;
    fresh.setContent(markup);
    const QList<QImage> expected = sheets(fresh, page, false);

    // Asked between segments of rows; a no leaves nothing, incomplete but
    // not unreadable.
    Report report;
    int asked = 0;
    // Answers yes twice and no the third time. The counter is captured by reference, so it has to
    // outlive every reading that can still call this.
    report.setCarryOn([&asked] { return ++asked < 3; });
    report.setContent(markup);
    // Exactly 3 means that reading did not ask again after the no, and also that the 400 rows have
    // enough segments to get that far.
    QCOMPARE(asked, 3);
    QVERIFY(report.frames().isEmpty());
    QVERIFY(!report.isComplete());
    QVERIFY(!report.isUnreadable());
    QCOMPARE(report.layout(page), 0);
    // Without it, the same report reads the markup whole.
    report.setCarryOn({});
    report.setContent(markup);
    QVERIFY(report.isComplete());
    const QList<QImage> again = sheets(report, page, false);
    // Comparing with a report that was never stopped shows that nothing of the broken reading
    // remains.
    QCOMPARE(again.size(), expected.size());
    for (int sheet = 0; sheet < expected.size(); ++sheet)
        QVERIFY2(again.at(sheet) == expected.at(sheet), qPrintable(QStringLiteral("sheet %1").arg(sheet)));
}

// The include below is needed because the class is declared in a source file, so its generated
// meta-object code has to be compiled as part of that same file.
VESTRANO_TEST_MAIN(TestLongReports)
#include "tst_longreports.moc"
