/*
 * Writes report content through ContentWriter and checks it from two sides: painted sheet by sheet
 * against hand-written markup, and compared as a value after copies, moves and further writing.
 * For painting, a Write function runs inside contentOf, its result and the markup each go into a
 * Report, and sheetsOf turns both into images that must match exactly. The value tests compare
 * contents built separately, so equality cannot come from shared data. Where copying matters, the
 * tests read ReportProbe::contentCopies before and after a step and look only at the difference.
 * Several tests leave a frame or table open on purpose, since another writer goes on from that
 * point.
 */
#include "TestMain.h"

#include "KestrionCellStyle.h"
#include "KestrionContentWriter.h"
#include "KestrionReport.h"
#include "KestrionReportContent.h"
#include "KestrionReportProbe_p.h"
#include "KestrionTextStyle.h"

#include <QImage>
#include <QPainter>

#include <functional>
#include <utility>

using namespace Kestrion;

namespace {

using Write = std::function<void(ContentWriter &)>;

// A small sheet, so that a few rows already run over to the next.
const QSize Sheet(400, 300);

// The sheets a report paints, each an image.
QList<QImage> sheetsOf(Report &report)
{
    // One image serves every sheet in turn. It starts white because a new QImage holds undefined
    // pixels, which would make two equal sheets compare as different.
    QImage page(Sheet, QImage::Format_RGB32);
    page.fill(Qt::white);
    QList<QImage> sheets;
    QPainter painter(&page);
    // The callback runs between two sheets: it stores the finished one and whitens the page for
    // the next. The copy has its own pixels, so the fill does not touch what was stored.
    report.paint(&painter, Sheet, [&] {
        sheets.append(page.copy());
        page.fill(Qt::white);
    });
    // The callback does not run after the last sheet, so that one is still in the page and is
    // added here. A report of a single sheet therefore gives a list of one.
    painter.end();
    sheets.append(page);
    return sheets;
}

QList<QImage> sheetsOf(QString const &markup)
{
    // Markup ends in the same painting as typed content, so a difference between the two lists of
    // sheets can only come from what the reports were given.
    Report report;
    report.setContent(markup);
    return sheetsOf(report);
}

QString report(QString const &content)
{
    // The content goes in by a single arg(), which does not scan the inserted text again. A per
    // cent sign in it, as in a width, stays as it is.
    return QStringLiteral("<report><content>%1</content></report>").arg(content);
}

// A content frame of what the writer writes.
ReportContent contentOf(Write const &write)
{
    // The content frame is opened before the function runs and closed after it. A function may end
    // that frame and begin others, but it must leave exactly one frame open for the endFrame()
    // here.
    ContentWriter writer;
    writer.beginFrame(ContentWriter::Content);
    write(writer);
    writer.endFrame();
    return writer.content();
}

// The same grey as '#e5e5e5' in the table's markup below; the two must change together.
const QColor Shade(0xe5, 0xe5, 0xe5);

} // namespace

class TestContent : public QObject
{
    Q_OBJECT

private slots:
    void printsAsItsMarkup_data();
    void printsAsItsMarkup();
    void bodyIsTheContentFramesBlocks();
    void equalOfTheSameElementsAndLooks();
    void aMovedContentIsTakenOver();
    void aTakenContentIsNotCopied_data();
    void aTakenContentIsNotCopied();
    void aSqueezedContentWritesOnAsBefore();
};

// Typed content prints exactly as the report markup written by hand for it
// (the sheets painted pixel for pixel), every look and element of each.
void TestContent::printsAsItsMarkup_data()
{
    // Each row holds one document twice, as writer calls and as markup. Whatever is added to one
    // side needs its counterpart on the other, in the same order.
    QTest::addColumn<Write>("write");
    QTest::addColumn<QString>("markup");

    QTest::newRow("paragraphs of every look")
            << Write([](ContentWriter &w) {
                   // A default TextStyle stands against a bare <p>. The writer's own markup names
                   // a font size of 10 for it, so this also holds the two defaults to be equal.
                   w.text(TextStyle(), QStringLiteral("zwykły"));
                   w.text(TextStyle().fontSize(14).bold().align(Qt::AlignHCenter), QStringLiteral("Tytuł"));
                   w.text(TextStyle().italic().align(Qt::AlignRight).spacingTop(7).spacingBottom(3),
                          QStringLiteral("po prawej"));
                   // The named colours appear in the markup as hex values: red as #ff0000, yellow
                   // as #ffff00 and blue as #0000ff. The frame's two arguments become border-width
                   // and border-color.
                   w.text(TextStyle().fontFamily(QStringLiteral("Arial")).fontColor(Qt::red)
                                  .background(Qt::yellow).frame(2, Qt::blue).spacingLeft(9).spacingRight(4),
                          QStringLiteral("w ramce"));
                   // The last line of a justified paragraph is not stretched, so the text has to
                   // wrap for this look to differ from plain left alignment.
                   w.text(TextStyle().align(Qt::AlignJustify),
                          QStringLiteral("wyjustowany tekst dość długi, by zajął więcej niż jeden wiersz "
                                         "na wąskim arkuszu tej próby"));
                   // The line break is passed raw on both sides, as a character inside one
                   // paragraph and not as two paragraphs.
                   w.text(TextStyle(), QStringLiteral("dwa\nwiersze"));
               })
            << report(QStringLiteral(
                       "<p>zwykły</p><p font-size='14' bold='1' align='center'>Tytuł</p>"
                       "<p italic='1' align='right' spacing-top='7' spacing-bottom='3'>po prawej</p>"
                       "<p font-family='Arial' font-color='#ff0000' background-color='#ffff00' border-width='2' "
                       "border-color='#0000ff' spacing-left='9' spacing-right='4'>w ramce</p>"
                       "<p align='justify'>wyjustowany tekst dość długi, by zajął więcej niż jeden wiersz "
                       "na wąskim arkuszu tej próby</p><p>dwa\nwiersze</p>"));
    QTest::newRow("texts of markup's own characters")
            << Write([](ContentWriter &w) {
                   // The writer takes plain text, so "&lt;" here is four characters to be printed
                   // and has to be written as "&amp;lt;" in the markup. The single & before a
                   // space stands unescaped there and must still print as itself.
                   w.text(TextStyle(), QStringLiteral("A<B> & C &lt; 'D' \"E\""));
                   // The hex escape ends before the "z", which is no hex digit, so the text holds
                   // the control character 1. It is expected to print as a space, as the markup
                   // has it.
                   w.text(TextStyle(), QStringLiteral("sterujący\x01znak"));
               })
            << report(QStringLiteral("<p>A&lt;B&gt; & C &amp;lt; 'D' \"E\"</p><p>sterujący znak</p>"));
    QTest::newRow("table: head, bands, spans, widths, cells of every look")
            << Write([](ContentWriter &w) {
                   // The first argument is the border and the second the padding, as the markup's
                   // border='0.5' padding='3' shows.
                   w.beginTable(0.5, 3);
                   w.beginRow(ContentWriter::HeadRow);
                   // This cell reaches down into the second head row, so that row writes only two
                   // cells. The widths are in per cent and fill the table: 30 + 35 + 35 = 100.
                   w.cell(CellStyle().width(30).rowSpan(2).background(Shade), TextStyle().bold(),
                          QStringLiteral("Data"));
                   // No width is given for the cell across two columns; the two cells below it
                   // carry 35 each. The cell and its text are aligned separately, and both
                   // alignments appear in the markup.
                   w.cell(CellStyle().columnSpan(2).align(Qt::AlignHCenter), TextStyle().align(Qt::AlignHCenter),
                          QStringLiteral("Masa"));
                   w.endRow();
                   w.beginRow(ContentWriter::HeadRow);
                   w.cell(CellStyle().width(35), TextStyle(), QStringLiteral("przyjęta"));
                   w.cell(CellStyle().width(35), TextStyle(), QStringLiteral("przekazana"));
                   w.endRow();
                   for (int row = 0; row < 12; ++row) {
                       // Rows 0, 4 and 8 are band rows, which the markup writes as
                       // keep-with-next='1'. The loop that builds the markup has to use the same
                       // condition.
                       w.beginRow(row % 4 == 0 ? ContentWriter::BandRow : ContentWriter::PlainRow);
                       w.cell(CellStyle().height(30).align(Qt::AlignLeft | Qt::AlignBottom), TextStyle(),
                              QString::number(row));
                       // Padding and border set on a cell stand in place of the table's 3 and 0.5
                       // for that cell alone.
                       w.cell(CellStyle().padding(8).border(0).align(Qt::AlignRight), TextStyle(),
                              QStringLiteral("1,5"));
                       // An empty cell has no paragraph at all, so its markup is a bare <td></td>.
                       // Calling cell() with an empty text would not be the same element.
                       w.emptyCell(CellStyle().border(2).align(Qt::AlignLeft));
                       w.endRow();
                   }
                   w.endTable();
               })
            << report(QStringLiteral(
                       "<table border='0.5' padding='3'>"
                       "<tr header='1'><td rowspan='2' width='30%' background-color='#e5e5e5'><p bold='1'>Data</p></td>"
                       "<td colspan='2' align='center'><p align='center'>Masa</p></td></tr>"
                       "<tr header='1'><td width='35%'><p>przyjęta</p></td><td width='35%'><p>przekazana</p></td></tr>%1"
                       "</table>")
                       .arg([] {
                           // Repeats the writer's twelve rows as text. The result replaces the %1
                           // in the table's markup, where the per cent signs of the widths are
                           // followed by a quote and not a digit, so arg() leaves them alone.
                           QString rows;
                           for (int row = 0; row < 12; ++row) {
                               rows += row % 4 == 0 ? QStringLiteral("<tr keep-with-next='1'>") : QStringLiteral("<tr>");
                               rows += QStringLiteral("<td height='30' align='left bottom'><p>%1</p></td>"
                                                      "<td padding='8' border='0' align='right'><p>1,5</p></td>"
                                                      "<td border='2' align='left'></td></tr>")
                                               .arg(row);
                           }
                           return rows;
                       }()));
    QTest::newRow("check boxes, a break, a box, rich text, a table in a cell")
            << Write([](ContentWriter &w) {
                   w.check(true);
                   // The size comes second and is left out of the markup when it is not given, as
                   // for the checked box above.
                   w.check(false, 12);
                   w.testBox(Qt::green, 40);
                   w.pageBreak();
                   // Rich text is handed on as markup and not escaped: its tags stand unchanged
                   // inside <html>. That is the opposite of text(), which would print them as
                   // characters.
                   w.richText(QStringLiteral("<b>gruby</b> i <i>pochyły</i>"));
                   w.beginTable();
                   w.beginRow();
                   // A cell opened with beginCell() stays open for several blocks, here a
                   // paragraph and a whole table, until endCell(). The inner table must be ended
                   // before the cell is, as calls close in the reverse order of opening.
                   w.beginCell(CellStyle().width(50));
                   w.text(TextStyle(), QStringLiteral("wewnątrz"));
                   // A border of 0 is written out as border='0', while the outer table, begun
                   // without arguments, gets no attribute. Leaving the 0 out would ask for the
                   // default border instead.
                   w.beginTable(0);
                   w.beginRow();
                   w.cell(CellStyle(), TextStyle(), QStringLiteral("zagnieżdżona"));
                   w.endRow();
                   w.endTable();
                   w.endCell();
                   w.cell(CellStyle().width(50), TextStyle(), QStringLiteral("obok"));
                   w.endRow();
                   w.endTable();
               })
            << report(QStringLiteral(
                       "<check checked='1'/><check size='12' checked='0'/><test color='#00ff00' height='40'/>"
                       "<break/><html><b>gruby</b> i <i>pochyły</i></html>"
                       "<table><tr><td width='50%'><p>wewnątrz</p><table border='0'><tr><td><p>zagnieżdżona</p>"
                       "</td></tr></table></td><td width='50%'><p>obok</p></td></tr></table>"));
    QTest::newRow("content spacing, header, footer, watermark")
            << Write([](ContentWriter &w) {
                   // Ends the frame contentOf opened, which gives the empty <content></content> at
                   // the start of the markup. The last content frame below is left open in
                   // exchange, for contentOf to end.
                   w.endFrame();
                   w.beginFrame(ContentWriter::Header);
                   w.text(TextStyle().align(Qt::AlignRight), QStringLiteral("nagłówek"));
                   w.endFrame();
                   w.beginFrame(ContentWriter::Footer);
                   w.text(TextStyle().fontSize(8), QStringLiteral("Strona $currentPage"));
                   w.endFrame();
                   // The arguments are rows, columns, rotation and opacity, in that order. A
                   // watermark is ended with endFrame() like the other frames.
                   w.beginWatermark(2, 3, 45, 0.5f);
                   w.text(TextStyle().fontSize(20), QStringLiteral("WZÓR"));
                   w.endFrame();
                   // The second argument is the spacing between blocks. Thirty paragraphs are
                   // enough to run over to further sheets, so the footer's page number is compared
                   // at more than one value.
                   w.beginFrame(ContentWriter::Content, 12);
                   for (int i = 0; i < 30; ++i)
                       w.text(TextStyle(), QStringLiteral("wiersz %1").arg(i));
               })
            << QStringLiteral(
                       "<report><content></content><header><p align='right'>nagłówek</p></header>"
                       "<footer><p font-size='8'>Strona $currentPage</p></footer>"
                       "<watermark rows='2' cols='3' rotation='45' opacity='0.5'><p font-size='20'>WZÓR</p></watermark>"
                       "<content spacing='12'>%1</content></report>")
                       .arg([] {
                           QString lines;
                           for (int i = 0; i < 30; ++i)
                               lines += QStringLiteral("<p>wiersz %1</p>").arg(i);
                           return lines;
                       }());
}

void TestContent::printsAsItsMarkup()
{
    QFETCH(Write, write);
    QFETCH(QString, markup);
    const ReportContent content = contentOf(write);
    Report typed;
    typed.setContent(content);
    // Checked before painting, so that a content the report does not take in whole fails here and
    // not as a puzzling difference in pixels.
    QVERIFY(typed.isComplete());
    const QList<QImage> expected = sheetsOf(markup);
    const QList<QImage> sheets = sheetsOf(typed);
    // A failed QCOMPARE returns from the test, so the loop below can index both lists with the
    // same number.
    QCOMPARE(sheets.size(), expected.size());
    for (int i = 0; i < sheets.size(); ++i)
        QVERIFY2(sheets.at(i) == expected.at(i), qPrintable(QStringLiteral("sheet %1 differs").arg(i + 1)));
    // Something was painted: the comparison is not of two blank sheets.
    QVERIFY(expected.first() != QImage(Sheet, QImage::Format_RGB32));
}

// A document's page body is the blocks of the content frame, which the
// document's envelope then frames with its own header and footer.
void TestContent::bodyIsTheContentFramesBlocks()
{
    const ReportContent content = contentOf([](ContentWriter &w) {
        w.text(TextStyle().bold(), QStringLiteral("Karta"));
        w.beginTable();
        w.beginRow();
        w.cell(CellStyle().width(100), TextStyle(), QStringLiteral("a<b"));
        w.endRow();
        w.endTable();
    });
    // contentMarkup() gives the blocks alone, without the frame around them. It names the default
    // font size of 10 and escapes the "<" of the cell's text.
    QCOMPARE(content.contentMarkup(),
             QStringLiteral("<p font-size='10' bold='1'>Karta</p><table><tr><td width='100%'>"
                            "<p font-size='10'>a&lt;b</p></td></tr></table>"));
    // The full markup is those same blocks inside the report and content elements, with nothing
    // added between.
    QCOMPARE(content.markup(), QStringLiteral("<report><content>") + content.contentMarkup()
                                       + QStringLiteral("</content></report>"));
    QVERIFY(ReportContent().isEmpty());
    QVERIFY(!content.isEmpty());
}

void TestContent::equalOfTheSameElementsAndLooks()
{
    // Each call writes the table anew, so two results share no data and are equal only if their
    // elements and looks are. Its three rows use one look again and again.
    const auto row = [](TextStyle const &look) {
        return contentOf([look](ContentWriter &w) {
            w.beginTable();
            for (int i = 0; i < 3; ++i) {
                w.beginRow();
                w.cell(CellStyle().width(50), look, QStringLiteral("x"));
                w.endRow();
            }
            w.endTable();
        });
    };
    QCOMPARE(row(TextStyle().bold()), row(TextStyle().bold()));
    QVERIFY(row(TextStyle().bold()) != row(TextStyle()));
    QVERIFY(row(TextStyle()) != ReportContent());
    // A copy shares the elements and goes on apart from them.
    const ReportContent first = row(TextStyle());
    // Built from a const content, the writer can only copy it, not take it over. The page break
    // must then go into the writer's own elements and leave the first content as it was.
    ContentWriter further(first);
    further.pageBreak();
    QVERIFY(further.content() != first);
    QCOMPARE(first, row(TextStyle()));
}

// A content squeezed to the room its elements take holds the same elements
// of the same looks, and a writer going on after it numbers a look it holds
// as it did before: the same content as one written without the squeeze. A
// content shared is left to its sharers.
void TestContent::aSqueezedContentWritesOnAsBefore()
{
    // Uses two looks, plain and italic. Since it runs both before and after the point where the
    // writing is resumed, the second run meets looks the content already holds.
    const auto table = [](ContentWriter &w, QString const &text) {
        w.beginTable();
        w.beginRow();
        w.cell(CellStyle().width(40), TextStyle(), text);
        w.cell(CellStyle().width(60), TextStyle().italic(), text);
        w.endRow();
        w.endTable();
    };
    const auto start = [&table](ContentWriter &w) {
        w.text(TextStyle().bold(), QStringLiteral("Karta"));
        table(w, QStringLiteral("a"));
    };
    // Writes only looks that start() has used, the bold one last. A resumed writer that lost count
    // of them would give another content than the one written in one go.
    const auto rest = [&table](ContentWriter &w) {
        table(w, QStringLiteral("b"));
        w.text(TextStyle().bold(), QStringLiteral("Koniec"));
    };
    ContentWriter once;
    once.beginFrame(ContentWriter::Content);
    start(once);
    rest(once);
    once.endFrame();
    ContentWriter first;
    first.beginFrame(ContentWriter::Content);
    start(first);
    // Taken while the content frame is still open, so that the writing can be resumed inside it.
    ReportContent squeezed = first.content();
    const ReportContent shared = squeezed;
    // Shared, it is left as it is: squeezing it would copy it.
    const qint64 copies = ReportProbe::contentCopies();
    squeezed.squeeze();
    QCOMPARE(ReportProbe::contentCopies(), copies);
    QCOMPARE(squeezed, shared);
    first = ContentWriter();
    ReportContent alone = std::move(squeezed);
    alone.squeeze();
    QCOMPARE(alone, shared);
    QCOMPARE(alone.contentMarkup(), shared.contentMarkup());
    // Goes on in the frame the first writer opened, which is why there is no beginFrame() here but
    // there is an endFrame() below.
    ContentWriter resumed(std::move(alone));
    rest(resumed);
    resumed.endFrame();
    QCOMPARE(resumed.content(), once.content());
    QCOMPARE(resumed.content().contentMarkup(), once.content().contentMarkup());
}

// Content moved into a writer, or into another content, is taken over: the
// writer goes on after what it held, what it was moved from is left empty
// and usable. The markup of the elements before a position leaves out what
// was written after it.
void TestContent::aMovedContentIsTakenOver()
{
    // Builds the content anew at each call, so the comparisons below have a fresh one that no move
    // has touched.
    const auto body = [] {
        return contentOf([](ContentWriter &w) { w.text(TextStyle().bold(), QStringLiteral("Karta")); });
    };
    ReportContent moved = body();
    // Read before the move, after which the source is empty. The new writer's position must equal
    // it, because writing goes on right behind the elements taken over.
    const qsizetype end = moved.size();
    ContentWriter further(std::move(moved));
    QVERIFY(moved.isEmpty());
    QCOMPARE(further.position(), end);
    further.beginFrame(ContentWriter::Footer);
    further.text(TextStyle().fontSize(8), QStringLiteral("Strona"));
    further.endFrame();
    const ReportContent whole = further.content();
    // Cut off at the old end, the markup is that of the body alone. Without a position it also
    // includes the footer's blocks, written without their frame, so it ends with the footer's
    // paragraph.
    QCOMPARE(whole.contentMarkup(end), body().contentMarkup());
    QVERIFY(whole.contentMarkup().startsWith(body().contentMarkup()));
    QVERIFY(whole.contentMarkup().endsWith(QStringLiteral(">Strona</p>")));
    ReportContent taken = further.content();
    ReportContent other;
    // Here the move is an assignment to an existing content; further down it is a construction.
    // Both must leave the source empty.
    other = std::move(taken);
    QVERIFY(taken.isEmpty());
    QCOMPARE(other, whole);
    // What it was moved from is written into apart from the others.
    ContentWriter again(taken);
    again.pageBreak();
    QVERIFY(again.content() != ReportContent());
    // ... so that what the next is moved from is empty still.
    ReportContent next = body();
    const ReportContent kept = std::move(next);
    QVERIFY(next.isEmpty());
    QCOMPARE(kept, body());
}

void TestContent::aTakenContentIsNotCopied_data()
{
    QTest::addColumn<bool>("taken");
    QTest::newRow("taken") << true;
    QTest::newRow("shared") << false;
}

// What a writer wrote is handed over without a copy (takeContent), the
// writer left empty and writing a content of its own; written further where
// it went, it is not copied either. A content only shared with the writer
// (content) is copied once when either goes on writing.
void TestContent::aTakenContentIsNotCopied()
{
    QFETCH(bool, taken);
    ContentWriter writer;
    // The frame and the table are left open, and the second writer ends them. This shows that what
    // is still open goes along with the content, whether it was taken or shared.
    writer.beginFrame(ContentWriter::Content);
    writer.beginTable();
    for (int row = 0; row < 1000; ++row) {
        writer.beginRow();
        writer.cell(CellStyle().width(100), TextStyle(), QString::number(row));
        writer.endRow();
    }
    // Read after the rows are written, so that only copies made by handing over and writing on are
    // counted.
    const qint64 before = ReportProbe::contentCopies();
    const qsizetype end = writer.position();
    ReportContent content = taken ? writer.takeContent() : writer.content();
    QCOMPARE(content.size(), end);
    // Taking sets the writer back to position 0, while sharing leaves it where it was, still
    // holding all the rows.
    QCOMPARE(writer.position(), taken ? 0 : end);
    ContentWriter further(std::move(content));
    // The first change after the handover. If the elements are shared, they are copied at this
    // point; if they were taken, the writer is their only holder and goes on in place.
    further.endTable();
    further.endFrame();
    QCOMPARE(ReportProbe::contentCopies() - before, taken ? 0 : 1);
    // The writer left empty begins anew, its table of before gone.
    writer.beginFrame(ContentWriter::Content);
    writer.text(TextStyle(), QStringLiteral("Karta"));
    writer.endFrame();
    // Only a writer that was emptied holds nothing but the new paragraph. In the shared case the
    // thousand rows would still come before it.
    if (taken) {
        const ReportContent alone = contentOf([](ContentWriter &w) { w.text(TextStyle(), QStringLiteral("Karta")); });
        QCOMPARE(writer.takeContent(), alone);
    }
    // Still one copy in the shared case: once the second writer has its own elements, the first is
    // alone with the old ones and writes without copying.
    QCOMPARE(ReportProbe::contentCopies() - before, taken ? 0 : 1);
    const ReportContent whole = further.takeContent();
    QVERIFY(further.content().isEmpty());
    // The last row is number 999, and the closing tags after it come from the second writer, which
    // ended a table it had not begun.
    QVERIFY(whole.contentMarkup().endsWith(QStringLiteral(">999</p></td></tr></table>")));
}

VESTRANO_TEST_MAIN(TestContent)
#include "tst_content.moc"
