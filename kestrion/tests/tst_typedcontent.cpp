/*
 * Builds reports through calls of ContentWriter and checks that a report given this content
 * directly comes out as one given the markup written of it. Each layout row carries a function
 * with the writing calls; contentOf runs it inside a content frame, and the result is set in two
 * Report objects. boxesOf lays a report out and writes its layout down as lines of text to
 * compare, while sheetOf paints single sheets, which needs a layout made before. Further cases
 * look at what a report keeps of its content, at when it counts as unreadable or just incomplete,
 * and at texts that look like markup.
 */
#include "TestMain.h"

#include "KestrionBlockCell_p.h"
#include "KestrionCellStyle.h"
#include "KestrionContentWriter.h"
#include "KestrionContent_p.h"
#include "KestrionReport.h"
#include "KestrionReportContent.h"
#include "KestrionReportProbe_p.h"
#include "KestrionTable_p.h"
#include "KestrionTableSegment_p.h"
#include "KestrionText_p.h"
#include "KestrionTextStyle.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>

using namespace Kestrion;

namespace {

using Write = std::function<void(ContentWriter &)>;

// A4 portrait and landscape at screen resolution, as the documents print.
const QSize Portrait(792, 1121);
const QSize Landscape(1121, 792);
const QColor Shade(0xe5, 0xe5, 0xe5);

// The whole report of what the writer writes into a content frame begun first.
ReportContent contentOf(Write const &write)
{
    // The frame is opened and closed here, so the function passed in starts inside it. One that
    // wants other frames must end this one first and leave its own last frame open for the
    // endFrame below.
    ContentWriter writer;
    writer.beginFrame(ContentWriter::Content);
    write(writer);
    writer.endFrame();
    return writer.content();
}

// Two decimals are enough to tell layouts apart and keep tiny float differences out of the
// compared lines.
QString number(double value)
{
    return QString::number(value, 'f', 2);
}

// What a block shows of itself once laid out; a table its grid, row by row.
void describeBlock(BlockInterface *block, QStringList &boxes, QString const &indent)
{
    // The size is a result of the layout, so the report must have been laid out before its blocks
    // are described.
    const QSize size = block->size();
    QString line = indent + QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    // A text is known by its size and words, a table by its whole grid, and anything else by its
    // size alone. A wrong picture of the right size is therefore not seen in these lines, but on
    // the painted sheets.
    if (auto *text = dynamic_cast<Text *>(block)) {
        boxes.append(line + QStringLiteral(" text ") + text->text());
        return;
    }
    auto *table = dynamic_cast<Table *>(block);
    if (!table) {
        boxes.append(line + QStringLiteral(" block"));
        return;
    }
    QStringList widths;
    for (float width : table->columnWidths())
        widths.append(number(width));
    QStringList heights;
    for (int height : table->rowHeights())
        heights.append(QString::number(height));
    // The rows repeated as a head are listed by index, so a report that lost a head row differs
    // here even if its sheets count the same.
    QStringList repeated;
    for (int row : table->repeatedRows())
        repeated.append(QString::number(row));
    boxes.append(line + QStringLiteral(" table %1x%2 columns %3 repeats %4")
                            .arg(table->rowCount())
                            .arg(table->columnCount())
                            .arg(widths.join(QLatin1Char(' ')), repeated.join(QLatin1Char(' '))));
    boxes.append(indent + QStringLiteral(" rows ") + heights.join(QLatin1Char(' ')));
    // A QMap is walked in the order of its keys, so the pieces come out in the same order for both
    // reports.
    const QMap<int, QList<int>> groups = table->rowGroups();
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        QStringList rows;
        for (int row : it.value())
            rows.append(QString::number(row));
        boxes.append(indent + QStringLiteral(" piece %1: %2").arg(it.key()).arg(rows.join(QLatin1Char(' '))));
    }
    // The cells of every row, their frames, fill, alignment and blocks.
    table->visitSegments([&](TableSegment const &segment) {
        for (const TableSegment::Placed &placed : segment.placed()) {
            // The cast is unchecked and relies on the cells of a report's table being BlockCell
            // objects. A table filled with another kind of cell must not be passed here.
            auto *cell = static_cast<BlockCell *>(placed.cell);
            // Each arg() fills the lowest marker left, so the calls must stay in the order of the
            // fields; %10 is read as marker ten. The fill is written with its alpha, which keeps a
            // transparent black, #00000000, apart from an opaque one, #ff000000.
            boxes.append(indent + QStringLiteral(" cell %1,%2 span %3x%4 padding %5 border %6 fill %7 align %8 asks %9x%10")
                                      .arg(placed.row).arg(placed.column).arg(placed.rowSpan).arg(placed.columnSpan)
                                      .arg(cell->padding()).arg(number(cell->border()))
                                      .arg(cell->backgroundColor().name(QColor::HexArgb))
                                      .arg(int(cell->alignment()))
                                      .arg(cell->requestedSize().width()).arg(cell->requestedSize().height()));
            // A text in a cell is noted by its words without a size. Other blocks go back through
            // describeBlock with two more spaces of indent, so a table within a table is written
            // out at every depth.
            for (BlockInterface *inner : cell->blocks()) {
                if (auto *text = dynamic_cast<Text *>(inner))
                    boxes.append(indent + QStringLiteral("  text ") + text->text());
                else
                    describeBlock(inner, boxes, indent + QStringLiteral("  "));
            }
        }
        // True carries the visit on to the next segment, so the rows of a long table are all
        // described.
        return true;
    });
}

// The laid-out boxes of a report on sheets of the size: its sheets, every
// frame's size, every piece the content placed (page, piece, height, scale)
// with its block, and each block's own layout.
QStringList boxesOf(Report &report, QSize const &page)
{
    QStringList boxes;
    // Comes first, since the frame sizes, page counts and parts read below are what the layout
    // leaves behind.
    const int sheets = report.layout(page);
    boxes.append(QStringLiteral("sheets %1 complete %2").arg(sheets).arg(report.isComplete()));
    for (FrameInterface *frame : report.frames()) {
        boxes.append(QStringLiteral("frame %1 %2x%3 pages %4")
                         .arg(frame->type())
                         .arg(frame->size().width())
                         .arg(frame->size().height())
                         .arg(frame->pageCount()));
        auto *content = dynamic_cast<Content *>(frame);
        // A frame that is not a Content gives just its own line, as there is no list of blocks to
        // go through.
        if (!content)
            continue;
        const QList<BlockInterface *> blocks = content->blocks();
        // A block is named by its place in the frame's list, because the pointers of two reports
        // are never the same. A part with a block outside the list would show as -1.
        for (const PagePart &part : content->parts())
            boxes.append(QStringLiteral(" part page %1 piece %2 height %3 scale %4 block %5")
                             .arg(part.page).arg(part.part).arg(part.height).arg(number(part.scale))
                             .arg(blocks.indexOf(part.block)));
        for (BlockInterface *block : blocks)
            describeBlock(block, boxes, QStringLiteral(" "));
    }
    return boxes;
}

// Every sheet painted, for a check of the pixels of a few of them.
QImage sheetOf(Report &report, QSize const &page, int index)
{
    // The report must have been laid out on the same page size before. The index counts from 0 and
    // has to stay below the number of sheets that layout returned.
    QImage image(page, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    report.paintSheet(&painter, index);
    painter.end();
    return image;
}

// The texts of a report's blocks, in order, those of its tables' cells too.
QStringList textsOf(Report &report)
{
    QStringList texts;
    // Held in a std::function because it calls itself: a cell may hold a table whose cells are
    // gone through in turn. The words of an inner table thus come between those of the cells
    // around it, in reading order. No layout is needed for this.
    std::function<void(QList<BlockInterface *> const &)> collect = [&](QList<BlockInterface *> const &blocks) {
        for (BlockInterface *block : blocks) {
            if (auto *text = dynamic_cast<Text *>(block))
                texts.append(text->text());
            if (auto *table = dynamic_cast<Table *>(block)) {
                table->visitSegments([&](TableSegment const &segment) {
                    for (const TableSegment::Placed &placed : segment.placed())
                        collect(static_cast<BlockCell *>(placed.cell)->blocks());
                    return true;
                });
            }
        }
    };
    for (FrameInterface *frame : report.frames()) {
        if (auto *content = dynamic_cast<Content *>(frame))
            collect(content->blocks());
    }
    return texts;
}

// A long table as a register prints it: a title over three head rows of
// grouped columns, bands of groups, spans down the rows of a group.
void writeRegister(ContentWriter &w, int rows)
{
    w.text(TextStyle().fontSize(12).bold().align(Qt::AlignHCenter).spacingBottom(6),
           QStringLiteral("Ewidencja odpadów"));
    w.beginTable(0.5, 3);
    w.beginRow();
    // Six columns is the full width of the table, so the cells of each row below, with those that
    // reach down from above, are counted against six.
    w.cell(CellStyle().columnSpan(6).border(0), TextStyle().bold(), QStringLiteral("Karta nr 1/2026"));
    w.endRow();
    w.beginRow(ContentWriter::HeadRow);
    // This row fills the six columns as 1 + 1 + 3 + 1. Columns one, two and six also reach into
    // the next head row, which therefore writes just the three cells below the shared heading.
    w.cell(CellStyle().rowSpan(2).width(10).background(Shade).align(Qt::AlignHCenter | Qt::AlignVCenter),
           TextStyle().bold().align(Qt::AlignHCenter), QStringLiteral("Lp."));
    w.cell(CellStyle().rowSpan(2).width(20).background(Shade), TextStyle().bold(), QStringLiteral("Data"));
    w.cell(CellStyle().columnSpan(3).background(Shade).align(Qt::AlignHCenter), TextStyle().bold().align(Qt::AlignHCenter),
           QStringLiteral("Masa odpadów [Mg]"));
    w.cell(CellStyle().rowSpan(2).width(25).background(Shade), TextStyle().bold(), QStringLiteral("Uwagi"));
    w.endRow();
    w.beginRow(ContentWriter::HeadRow);
    // The widths add up to 100: 10 and 20, three times 15, and 25 for the last column.
    for (const char *head : {"wytworzonych", "przyjętych", "przekazanych"})
        w.cell(CellStyle().width(15).background(Shade), TextStyle().fontSize(8).rotated(), QString::fromUtf8(head));
    w.endRow();
    // A look is a cell style and a text style handed to the writer once. The rows below name it
    // instead of passing both styles for each cell.
    const ContentWriter::Look numberLook = w.look(CellStyle().align(Qt::AlignRight | Qt::AlignVCenter),
                                                  TextStyle().fontSize(8).align(Qt::AlignRight));
    const ContentWriter::Look plain = w.look(CellStyle(), TextStyle().fontSize(8));
    for (int row = 0; row < rows; ++row) {
        // A band stands before rows 0, 25, 50 and so on, with its number counted from 1: row 50
        // gives number 3. For 600 rows that makes 24 bands on top of the rows themselves.
        if (row % 25 == 0) {
            w.beginRow(ContentWriter::BandRow);
            w.cell(CellStyle().columnSpan(6).background(Shade), TextStyle().bold().fontSize(8),
                   QStringLiteral("Miesiąc %1").arg(row / 25 + 1));
            w.endRow();
        }
        w.beginRow();
        w.cell(numberLook, QString::number(row + 1));
        // Rows 0, 7, 14 and so on open a date cell two rows high, so the row after each of them,
        // with remainder 1, writes no date at all. A cell written there would push the rest of the
        // row one column on.
        if (row % 7 == 0)
            w.cell(CellStyle().rowSpan(2), TextStyle().fontSize(8), QStringLiteral("2026-%1-01").arg(row % 12 + 1));
        else if (row % 7 != 1)
            w.cell(plain, QStringLiteral("2026-%1-%2").arg(row % 12 + 1).arg(row % 28 + 1));
        // Formatted with a point whatever the locale, then given a decimal comma: row 3 becomes
        // 0,3750.
        w.cell(numberLook, QString::number(row * 0.125, 'f', 4).replace(QLatin1Char('.'), QLatin1Char(',')));
        w.cell(numberLook, row % 3 ? QString() : QStringLiteral("1 234,5000"));
        w.cell(numberLook, QStringLiteral("%1,0000").arg(row % 40));
        // Every eleventh row has a remark that needs several lines in its narrow column, so the
        // rows are not all of one height and sheets do not break at even steps.
        w.cell(plain, row % 11 == 0 ? QStringLiteral("odpad przekazany do odzysku R12 w instalacji innego posiadacza, "
                                                      "zgodnie z decyzją OŚ.6233/14/2025")
                                    : QString());
        w.endRow();
    }
    w.endTable();
}

} // namespace

// Compares two ways into a report: content handed over as the writer recorded it, and the markup
// made of that content. Apart from the picture prepared once for all rows, the slots share nothing
// and build their own reports.
class TestTypedContent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void laysOutAsItsMarkup_data();
    void laysOutAsItsMarkup();
    void keepsNoMarkup();
    void unreadableOnlyWhenOutOfOrder();
    void textsPrintAsTheyStand_data();
    void textsPrintAsTheyStand();

private:
    // Removes the directory and the picture in it when the test object goes, so the path below
    // holds for the whole run.
    QTemporaryDir m_dir;
    QString m_picture;
};

void TestTypedContent::initTestCase()
{
    // A failure in here keeps Qt Test from running the other slots, so no later case has to check
    // that the picture exists.
    QVERIFY(m_dir.isValid());
    m_picture = m_dir.filePath(QStringLiteral("obraz.png"));
    QImage picture(120, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(m_picture));
}

// Typed content read directly lays out exactly as the markup written of it
// is laid out: the same sheets, pieces, column widths, row heights, repeated
// heads, cells and texts, on A4 portrait and landscape.
void TestTypedContent::laysOutAsItsMarkup_data()
{
    // The column holds the function itself, not its result: the content is built within the test,
    // once for each page size.
    QTest::addColumn<Write>("write");
    QTest::addColumn<QSize>("page");

    QList<QPair<const char *, Write>> sets;
    sets.append({"paragraphs of every look", [](ContentWriter &w) {
                     w.text(TextStyle(), QStringLiteral("zwykły"));
                     w.text(TextStyle().fontSize(14).bold().align(Qt::AlignHCenter), QStringLiteral("Tytuł"));
                     w.text(TextStyle().italic().align(Qt::AlignRight | Qt::AlignBottom).spacingTop(7).spacingBottom(3),
                            QStringLiteral("po prawej"));
                     w.text(TextStyle().fontFamily(QStringLiteral("Arial")).fontColor(Qt::red).background(Qt::yellow)
                                .frame(2, Qt::blue).spacingLeft(9).spacingRight(4),
                            QStringLiteral("w ramce"));
                     w.text(TextStyle().align(Qt::AlignJustify),
                            QStringLiteral("wyjustowany tekst dość długi, by zajął więcej niż jeden wiersz ").repeated(6));
                     // Values far out of the ordinary, like the spacings of -5 and 500000 in the
                     // next text. What becomes of them is not laid down here, just that both ways
                     // make the same of them.
                     w.text(TextStyle().fontSize(2000), QStringLiteral("za duży"));
                     w.text(TextStyle().spacingTop(-5).spacingBottom(500000), QStringLiteral("poza granicami"));
                     // Line breaks, an empty line, a text of spaces and one without characters:
                     // white space that could easily get lost when markup is written and read
                     // back.
                     w.text(TextStyle(), QStringLiteral("dwa\nwiersze\n\ni pusty"));
                     w.text(TextStyle(), QStringLiteral("   "));
                     w.text(TextStyle(), QString());
                 }});
    sets.append({"texts of markup's own characters and long lines", [](ContentWriter &w) {
                     // These characters have to be escaped in markup and restored on reading,
                     // while the typed way never turns them into anything else. The text also
                     // holds what looks like an entity already, which must not be resolved once
                     // too often.
                     w.text(TextStyle(), QStringLiteral("A<B> & C &lt; 'D' \"E\" &amp; ]]> <p>"));
                     // The escape \x01 ends before the z, which is no hexadecimal digit. Control
                     // characters, tabs and carriage returns are what a markup reader may refuse
                     // or turn into other white space, so both ways must agree on them.
                     w.text(TextStyle(), QStringLiteral("sterujący\x01znak\ttab\rpowrót"));
                     // This makes 54000 characters with a space after every word, and the next
                     // text 52000 characters with no place to break.
                     w.text(TextStyle().fontSize(6), QStringLiteral("słowo ").repeated(9000));
                     w.text(TextStyle().fontSize(6), QStringLiteral("x").repeated(52000));
                 }});
    sets.append({"a long register: title, three head rows, bands, spans", [](ContentWriter &w) {
                     // With its 48 bands, the title row and two head rows this comes to 1251 table
                     // rows, enough to spread over many sheets.
                     writeRegister(w, 1200);
                 }});
    sets.append({"tables one after another, heads repeated, a row taller than a sheet", [](ContentWriter &w) {
                     for (int table = 0; table < 3; ++table) {
                         w.beginTable();
                         w.beginRow(ContentWriter::HeadRow);
                         w.cell(CellStyle().width(30), TextStyle().bold(), QStringLiteral("Kod"));
                         w.cell(CellStyle().width(70), TextStyle().bold(), QStringLiteral("Nazwa"));
                         w.endRow();
                         for (int row = 0; row < 90; ++row) {
                             w.beginRow();
                             w.cell(CellStyle(), TextStyle(), QStringLiteral("15 01 %1").arg(row % 10, 2, 10, QLatin1Char('0')));
                             QString name = QStringLiteral("opakowanie %1").arg(row);
                             // The text has 160 line breaks, so its lines would have to be about 7
                             // pixels high to fit the 1121 of a portrait sheet. The row must be
                             // divided, in the middle of a table whose head is repeated.
                             if (table == 1 && row == 40)
                                 name = QStringLiteral("wiersz bardzo wysoki\n").repeated(160);
                             w.cell(CellStyle(), TextStyle(), name);
                             w.endRow();
                         }
                         w.endTable();
                         w.text(TextStyle(), QStringLiteral("po tabeli %1").arg(table + 1));
                     }
                 }});
    sets.append({"cells of every look, defaults that follow their table", [](ContentWriter &w) {
                     w.beginTable(0.5, 3);
                     for (int row = 0; row < 40; ++row) {
                         w.beginRow(row == 0 ? ContentWriter::HeadRow : ContentWriter::PlainRow);
                         // Rows 0, 5, 10 and so on ask for a height of 40, the others pass -1.
                         w.cell(CellStyle().padding(5).border(1).height(row % 5 ? -1 : 40)
                                    .align(Qt::AlignLeft | Qt::AlignBottom),
                                TextStyle(), QString::number(row));
                         w.cell(CellStyle().padding(8).border(0).align(Qt::AlignRight), TextStyle(), QStringLiteral("1,5"));
                         w.cell(CellStyle().border(2).align(Qt::AlignHCenter | Qt::AlignTop).background(QColor(0, 0, 0, 0)),
                                TextStyle().rotated(), QStringLiteral("obrócony"));
                         // In the other sets that give widths, those of a table add up to 100.
                         // Here one column asks for 150 by itself, and the cell has no block in
                         // it, just a half-transparent fill.
                         w.emptyCell(CellStyle().width(150).background(QColor(10, 20, 30, 128)));
                         w.endRow();
                         // Holds for rows 4, 13, 22 and 31, so four rows without cells stand among
                         // the forty others.
                         if (row % 9 == 4) {
                             // A row without cells.
                             w.beginRow();
                             w.endRow();
                         }
                     }
                     w.endTable();
                 }});
    sets.append({"breaks, check boxes, a box, rich text", [](ContentWriter &w) {
                     w.check(true);
                     w.check(false, 12);
                     // Another extreme size that both ways have to treat alike, as is the box in
                     // an invalid colour two lines on.
                     w.check(true, 900000);
                     w.testBox(Qt::green, 40);
                     w.testBox(QColor(), 20);
                     w.pageBreak();
                     // Here the tags are meant as tags: richText takes HTML, while the same
                     // characters given to text would be printed as they are.
                     w.richText(QStringLiteral("<b>gruby</b> i <i>pochyły</i>"));
                     w.pageBreak();
                     w.beginTable();
                     w.beginRow();
                     w.beginCell(CellStyle().width(50));
                     w.check(true, 14);
                     w.text(TextStyle(), QStringLiteral("zaznaczone"));
                     w.endCell();
                     w.beginCell(CellStyle().width(50));
                     // A page break inside a cell, where no page can end on its own account. It is
                     // there to be handled alike, whatever comes of it.
                     w.pageBreak();
                     w.check(false);
                     w.endCell();
                     w.endRow();
                     w.endTable();
                 }});
    // The object is captured, not the path, so the path is read when the function runs, after
    // initTestCase has set it.
    sets.append({"pictures", [this](ContentWriter &w) {
                     w.image(m_picture);
                     // The picture file is 120 by 60, so 300 by 100 does not keep its proportions,
                     // and a report that ignored one of the two numbers would show a different
                     // size.
                     w.image(m_picture, 300, 100);
                     w.image(m_picture, -1, 2000, 0.5f);
                     w.image(QString(), 50, 50);
                     w.beginTable();
                     w.beginRow();
                     w.beginCell(CellStyle());
                     w.image(m_picture, 60, 30);
                     w.endCell();
                     w.cell(CellStyle(), TextStyle(), QStringLiteral("obok obrazu"));
                     w.endRow();
                     w.endTable();
                 }});
    sets.append({"tables in cells, nested deeper than the bound", [](ContentWriter &w) {
                     w.beginTable();
                     for (int row = 0; row < 30; ++row) {
                         w.beginRow();
                         w.beginCell(CellStyle().width(60));
                         w.text(TextStyle(), QStringLiteral("wewnątrz %1").arg(row));
                         w.beginTable(0);
                         w.beginRow();
                         w.cell(CellStyle(), TextStyle(), QStringLiteral("zagnieżdżona"));
                         // Reaches down beside the second inner row, which for that reason writes
                         // one cell only.
                         w.cell(CellStyle().rowSpan(2), TextStyle(), QStringLiteral("dwa wiersze"));
                         w.endRow();
                         w.beginRow();
                         w.cell(CellStyle(), TextStyle(), QStringLiteral("niżej"));
                         w.endRow();
                         w.endTable();
                         w.endCell();
                         w.cell(CellStyle().width(40), TextStyle(), QStringLiteral("obok"));
                         w.endRow();
                     }
                     w.endTable();
                     // Ten tables, one in the other: the innermost beyond the bound are left out.
                     for (int depth = 0; depth < 10; ++depth) {
                         w.beginTable();
                         w.beginRow();
                         w.beginCell(CellStyle());
                         w.text(TextStyle(), QStringLiteral("poziom %1").arg(depth));
                     }
                     // All ten levels are closed, inner ones first, each as cell, row and table.
                     // The bound leaves tables out of the report, not calls out of the writing: a
                     // missing one would put the content out of order.
                     for (int depth = 0; depth < 10; ++depth) {
                         w.endCell();
                         w.endRow();
                         w.endTable();
                     }
                 }});
    sets.append({"header, footer, watermark, two content frames", [](ContentWriter &w) {
                     // Ends the content frame that contentOf began, so an empty one stands before
                     // the header and the others can be begun.
                     w.endFrame();
                     w.beginFrame(ContentWriter::Header);
                     w.text(TextStyle().align(Qt::AlignRight), QStringLiteral("nagłówek"));
                     w.beginTable();
                     w.beginRow();
                     w.cell(CellStyle().width(100), TextStyle().fontSize(8), QStringLiteral("tabela w nagłówku"));
                     w.endRow();
                     w.endTable();
                     w.endFrame();
                     w.beginFrame(ContentWriter::Footer);
                     w.text(TextStyle().fontSize(8), QStringLiteral("Strona $currentPage"));
                     w.endFrame();
                     w.beginWatermark(2, 300, 405, 1.5f);
                     w.text(TextStyle().fontSize(20), QStringLiteral("WZÓR"));
                     w.endFrame();
                     w.beginFrame(ContentWriter::Content, 12);
                     writeRegister(w, 150);
                     w.endFrame();
                     // Not ended here, since contentOf ends the last open frame.
                     w.beginFrame(ContentWriter::Content, 3);
                     for (int i = 0; i < 80; ++i)
                         w.text(TextStyle(), QStringLiteral("wiersz %1").arg(i));
                 }});
    sets.append({"an empty frame and an empty table", [](ContentWriter &w) {
                     // Closes the first frame with nothing in it. The footer after it is empty as
                     // well, and the table has no rows, so there is nothing to measure a width or
                     // a height from; the text behind must still be placed.
                     w.endFrame();
                     w.beginFrame(ContentWriter::Footer);
                     w.endFrame();
                     w.beginFrame(ContentWriter::Content);
                     w.beginTable();
                     w.endTable();
                     w.text(TextStyle(), QStringLiteral("po pustej tabeli"));
                 }});
    // Ten sets on two page sizes make twenty rows. The list is read as const, because a range-for
    // over a shared Qt container that is not const may copy it.
    for (const auto &set : qAsConst(sets)) {
        QTest::newRow(qPrintable(QStringLiteral("%1, portrait").arg(QLatin1String(set.first)))) << set.second << Portrait;
        QTest::newRow(qPrintable(QStringLiteral("%1, landscape").arg(QLatin1String(set.first)))) << set.second << Landscape;
    }
}

void TestTypedContent::laysOutAsItsMarkup()
{
    QFETCH(Write, write);
    QFETCH(QSize, page);
    const ReportContent content = contentOf(write);
    // Both reports come from the same content object, so a difference can only arise on the way
    // into the report, not in the writing.
    Report typed;
    typed.setContent(content);
    Report markup;
    markup.setContent(content.markup());
    QCOMPARE(typed.isComplete(), markup.isComplete());
    // The markup report is the expected side: the typed one has to follow it, line by line.
    const QStringList expected = boxesOf(markup, page);
    const QStringList boxes = boxesOf(typed, page);
    QCOMPARE(boxes, expected);
    // Two reports that both came out empty would be equal as well, with little more than the line
    // of sheets.
    QVERIFY(boxes.size() > 2);
    // And painted alike: the first sheet and the last.
    const int sheets = markup.layout(page);
    QCOMPARE(typed.layout(page), sheets);
    // With a single sheet both indexes are 0 and that sheet is compared twice. QVERIFY2 is used so
    // that a failure names the sheet, counted from 1.
    for (int sheet : {0, sheets - 1})
        QVERIFY2(sheetOf(typed, page, sheet) == sheetOf(markup, page, sheet),
                 qPrintable(QStringLiteral("sheet %1 differs").arg(sheet + 1)));
}

// The typed path keeps the content, not a markup of it: nothing is written
// as markup or read back, and the long table's rows are read again from the
// elements wherever it is laid out and painted.
void TestTypedContent::keepsNoMarkup()
{
    const ReportContent content = contentOf([](ContentWriter &w) { writeRegister(w, 600); });
    Report report;
    report.setContent(content);
    QVERIFY(report.isComplete());
    // Empty in both respects: no text was kept when the content was set, and none is made when
    // asked for. The content itself is what stays, as the next check shows.
    QVERIFY(ReportProbe::keptText(report).isEmpty());
    QVERIFY(ReportProbe::markup(report).isEmpty());
    QVERIFY(ReportProbe::keepsContent(report));
    // Asked with value() and not at(), so that a missing frame gives a null pointer for QVERIFY to
    // report. The same holds for the block below, where 0 is the title and 1 the table.
    auto *body = dynamic_cast<Content *>(report.frames().value(0));
    QVERIFY(body);
    auto *table = dynamic_cast<Table *>(body->blocks().value(1));
    QVERIFY(table);
    // Kept in the content, a segment of rows at a time.
    QVERIFY(table->isKeptAsMarkup());
    int segments = 0;
    // The count has just been raised, so the answer is true each time and every segment is
    // visited.
    table->visitSegments([&segments](TableSegment const &) { return ++segments > 0; });
    QVERIFY(segments > 5);
    const int sheets = report.layout(Portrait);
    QVERIFY(sheets > 5);
    QImage blank(Portrait, QImage::Format_RGB32);
    blank.fill(Qt::white);
    // The last sheet needs the rows at the far end of the content, so a sheet with something on it
    // shows that they were found again for painting.
    QVERIFY(sheetOf(report, Portrait, sheets - 1) != blank);
    // A report of markup keeps its markup; the same report then of typed content keeps none.
    report.setContent(content.markup());
    QVERIFY(!ReportProbe::keptText(report).isEmpty());
    QVERIFY(!ReportProbe::keepsContent(report));
    // Setting typed content in a used report has to drop the text that the markup left in it, or
    // the report would hold both.
    report.setContent(content);
    QVERIFY(ReportProbe::keptText(report).isEmpty());
}

// Content out of its order (a writer's call missing) is unreadable, as
// markup that is not well-formed is; a reading the user stopped between
// segments of rows is only incomplete.
void TestTypedContent::unreadableOnlyWhenOutOfOrder()
{
    // The cell is written with no row begun, so the content breaks the order of calls. That is
    // found while the report reads it, not while the writer takes it down.
    Report report;
    report.setContent(contentOf([](ContentWriter &w) {
        w.beginTable();
        w.cell(CellStyle(), TextStyle(), QStringLiteral("komórka poza wierszem"));
        w.endTable();
    }));
    QVERIFY(!report.isComplete());
    QVERIFY(report.isUnreadable());

    int asked = 0;
    // Says yes twice and no the third time. It must be set before the content, because the reading
    // takes place within setContent, and the counter must live as long as the function is in use.
    report.setCarryOn([&asked] { return ++asked < 3; });
    report.setContent(contentOf([](ContentWriter &w) { writeRegister(w, 600); }));
    // Exactly three questions: the reading stopped at the first no and did not ask again.
    QCOMPARE(asked, 3);
    // A reading that was stopped leaves no half-read frames behind, so nothing of the long table
    // could be printed by mistake.
    QVERIFY(report.frames().isEmpty());
    QVERIFY(!report.isComplete());
    QVERIFY(!report.isUnreadable());

    // The counter is past 3 by now, so the old function would say no at its next question and
    // could stop this reading too. The report itself can be used again after both kinds of
    // failure.
    report.setCarryOn({});
    report.setContent(contentOf([](ContentWriter &w) { writeRegister(w, 20); }));
    QVERIFY(report.isComplete());
    QVERIFY(!report.isUnreadable());
}

// A text prints as it stands: markup's own characters and its entities'
// names are no markup in typed content, in a paragraph and in a cell of a
// long table read again from the content.
void TestTypedContent::textsPrintAsTheyStand_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("printed");

    QTest::newRow("less and greater") << QStringLiteral("a < b > c") << QStringLiteral("a < b > c");
    QTest::newRow("ampersand") << QStringLiteral("Kowalski & Syn") << QStringLiteral("Kowalski & Syn");
    // Resolved once too often, the first name would print as a bare less-than sign and the last as
    // &amp;amp; with one level gone. The expected text is the same as the one given.
    QTest::newRow("entities' names") << QStringLiteral("&lt; &gt; &amp; &quot; &amp;amp;")
                                     << QStringLiteral("&lt; &gt; &amp; &quot; &amp;amp;");
    QTest::newRow("quotes") << QStringLiteral("\"Eko\" i 'Odzysk'") << QStringLiteral("\"Eko\" i 'Odzysk'");
    QTest::newRow("a tag") << QStringLiteral("<p bold='1'>nie znacznik</p>")
                           << QStringLiteral("<p bold='1'>nie znacznik</p>");
    QTest::newRow("section end") << QStringLiteral("]]> <![CDATA[") << QStringLiteral("]]> <![CDATA[");
    // The one row where the printed text differs from the text given: the control character
    // becomes a space. The escape ends before the z, which is no hexadecimal digit.
    QTest::newRow("a control character, as a space") << QStringLiteral("a\x02z") << QStringLiteral("a z");
}

void TestTypedContent::textsPrintAsTheyStand()
{
    QFETCH(QString, text);
    QFETCH(QString, printed);
    const ReportContent content = contentOf([&text](ContentWriter &w) {
        w.text(TextStyle(), text);
        w.beginTable();
        for (int row = 0; row < 200; ++row) {
            w.beginRow();
            // Row 150 of 200 lies well inside the table, away from its first rows. The other cells
            // hold their own row number, so a shift by a row would be noticed.
            w.cell(CellStyle(), TextStyle(), row == 150 ? text : QString::number(row));
            w.endRow();
        }
        w.endTable();
    });
    Report report;
    report.setContent(content);
    report.layout(Portrait);
    const QStringList texts = textsOf(report);
    // One paragraph and 200 cells. The paragraph takes index 0, which puts the cell of row 150 at
    // index 151.
    QCOMPARE(texts.size(), 201);
    QCOMPARE(texts.at(0), printed);
    QCOMPARE(texts.at(151), printed);
    // The markup of it prints the same.
    Report markup;
    markup.setContent(content.markup());
    // The markup report is not laid out here: its texts can be collected as soon as the content is
    // set.
    QCOMPARE(textsOf(markup), texts);
}

VESTRANO_TEST_MAIN(TestTypedContent)
#include "tst_typedcontent.moc"
