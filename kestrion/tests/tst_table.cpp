#include "TestMain.h"

#include "KestrionBlockCell_p.h"
#include "KestrionCheck_p.h"
#include "KestrionTable_p.h"
#include "KestrionText_p.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Kestrion;

namespace {

// Check boxes make cells of a known size whatever the fonts: a box of side s
// in a cell with padding 5 is a natural cell of s + 10 by s + 10.
struct CellSpec
{
    int side = 20;
    int width = -1;
    int height = -1;
    int rowSpan = 1;
    int columnSpan = 1;
    QColor background = Qt::transparent;
    double border = 1;
    bool checked = false;
    bool empty = false;
    int boxes = 1; // stacked one under another
};

BlockCell *makeCell(const CellSpec &shape)
{
    auto *cell = new BlockCell;
    cell->setRowSpan(shape.rowSpan);
    cell->setBorder(shape.border);
    cell->setColumnSpan(shape.columnSpan);
    cell->setRequestedWidth(shape.width);
    cell->setRequestedHeight(shape.height);
    cell->setPadding(shape.empty ? 0 : 5);
    cell->setBackgroundColor(shape.background);
    if (!shape.empty) {
        QList<BlockInterface *> blocks;
        for (int i = 0; i < shape.boxes; ++i) {
            auto *check = new Check;
            check->setBoxSize(shape.side);
            check->setChecked(shape.checked);
            blocks.append(check);
        }
        cell->setBlocks(blocks);
    }
    return cell;
}

TableRow row(const QList<CellSpec> &cells, bool header = false)
{
    TableRow result;
    result.header = header;
    for (const CellSpec &shape : cells)
        result.cells.append(makeCell(shape));
    return result;
}

BlockCell *cellAt(const QList<TableRow> &rows, int r, int c)
{
    return static_cast<BlockCell *>(rows.at(r).cells.at(c));
}

// Rows of one cell each from a pattern, every row of one box 30 high: 'e' an
// entry, 'b' a band kept with the row after it, 'h' a red header row, 't' a
// title over the head; 'T' an entry of four boxes (90), 'D' of five (110).
QList<TableRow> patternRows(const QString &pattern)
{
    QList<TableRow> rows;
    for (QChar kind : pattern) {
        CellSpec shape;
        if (kind == QLatin1Char('h'))
            shape.background = Qt::red;
        shape.boxes = kind == QLatin1Char('T') ? 4 : kind == QLatin1Char('D') ? 5 : 1;
        TableRow made = row({shape}, kind == QLatin1Char('h'));
        made.keepWithNext = kind == QLatin1Char('b');
        rows.append(made);
    }
    return rows;
}

// The rows of each piece of the last split, "01|234|5".
QString pieceRows(const Table &table)
{
    QStringList pieces;
    for (const QList<int> &rows : table.rowGroups()) {
        QString piece;
        for (int row : rows)
            piece += QString::number(row);
        pieces.append(piece);
    }
    return pieces.join(QLatin1Char('|'));
}

CellSpec widthPercent(int percent)
{
    CellSpec shape;
    shape.width = percent;
    return shape;
}

QImage painted(Table &table, int part, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    table.paint(&painter, part);
    return image;
}

// A header row with a red background over ten body rows, every row 30 high.
QList<TableRow> headedRows()
{
    CellSpec header;
    header.background = Qt::red;
    QList<TableRow> rows{row({header}, true)};
    for (int i = 0; i < 10; ++i)
        rows.append(row({CellSpec()}));
    return rows;
}

// A table of check-box stacks: a red header row of boxes of side headerSide,
// then one row per list, a cell per count of boxes of side 20 (each box a
// piece of content 20 high, a cell 10 higher than its boxes).
QList<TableRow> boxRows(const QList<QList<int>> &rows, int headerSide)
{
    QList<TableRow> result;
    for (int r = 0; r < rows.size(); ++r) {
        QList<CellSpec> cells;
        for (int count : rows.at(r)) {
            CellSpec shape;
            shape.boxes = count;
            if (r == 0) {
                shape.side = headerSide;
                shape.background = Qt::red;
            }
            cells.append(shape);
        }
        result.append(row(cells, r == 0));
    }
    return result;
}

// What every split keeps: piece 0 within the space left and every later one
// within a page; in every part of divided rows, each cell's frame inside the
// part and its content inside the frame; and each divided cell's content
// shown whole, once and in order over the pieces.
void verifyPieces(const Table &table, const QList<QSize> &pieces, int spaceLeft, int pageHeight)
{
    QVERIFY(!pieces.isEmpty());
    QVERIFY2(pieces.first().height() <= spaceLeft, qPrintable(QString::number(pieces.first().height())));
    for (const QSize &piece : pieces)
        QVERIFY2(piece.height() <= pageHeight, qPrintable(QString::number(piece.height())));
    QHash<TableCell *, int> shownUpTo;
    for (int piece = 0; piece < pieces.size(); ++piece) {
        for (const TableBand::Part &part : table.dividedParts(piece)) {
            for (const CellPart &cell : part.cells) {
                QVERIFY(cell.frame.top() >= 0 && cell.frame.top() + cell.frame.height() <= part.height);
                if (cell.height == 0)
                    continue;
                const int padding = cell.cell->padding();
                QVERIFY(2 * padding + int(cell.height * cell.scale) <= cell.frame.height());
                QCOMPARE(cell.top, shownUpTo.value(cell.cell));
                shownUpTo[cell.cell] = cell.top + cell.height;
            }
        }
    }
    for (auto it = shownUpTo.cbegin(); it != shownUpTo.cend(); ++it)
        QCOMPARE(it.value(), it.key()->contentHeight());
}

} // namespace

class TestTable : public QObject
{
    Q_OBJECT

private slots:
    void percentagesFixColumns();
    void narrowTableKeepsNaturalWidths();
    void scaledColumnsLoseTheExcessFromTheFirstFreeColumn();
    void fittingNeverDividesByZero();
    void columnsGiveWayToWholeNumbers_data();
    void columnsGiveWayToWholeNumbers();
    void requestedRowHeight();
    void spanningCellGrowsItsRows();
    void headerRowsRepeatOnEveryPiece();
    void headerRowsCountOnceWhenTheFirstRowDoesNotFit();
    void rowSpanMovesAsOne();
    void bandGoesOnWithTheRowAfterIt_data();
    void bandGoesOnWithTheRowAfterIt();
    void titleOverTheHeadGoesOnWithIt();
    void tallRowContinuesOnTheFollowingPieces_data();
    void tallRowContinuesOnTheFollowingPieces();
    void contentTallerThanAPageIsShownSmaller();
    void rowBeginsOnTheNextPageWhenOneOfItsCellsCannotBeginHere();
    void spanningCellDividesWithItsRows();
    void shortRowInsideDividedRowsIsKeptWhole();
    void tableInACellIsCutBetweenItsRows();
    void layoutForgetsTheLastSplit();
    void border_data();
    void border();
    void checkInACellWithBackgroundShowsItsCross();
    void centredCellCentresItsBlocks();
    void cellsBeyondTheFirstRowsColumnsAreLeftOut();
};

void TestTable::percentagesFixColumns()
{
    Table table;
    const QList<TableRow> rows{row({widthPercent(20), widthPercent(30), widthPercent(50)})};
    table.setRows(rows);
    table.setSize(QSize(1000, 2000));
    QCOMPARE(table.columnWidths(), (QList<float>{200, 300, 500}));
    QCOMPARE(cellAt(rows, 0, 0)->geometry(), QRect(0, 0, 200, 30));
    QCOMPARE(cellAt(rows, 0, 1)->geometry(), QRect(200, 0, 300, 30));
    QCOMPARE(cellAt(rows, 0, 2)->geometry(), QRect(500, 0, 500, 30));
    // A width of 30 % of 333 is rounded up.
    table.setSize(QSize(333, 2000));
    QCOMPARE(table.columnWidths().at(1), 100.0f);
}

void TestTable::narrowTableKeepsNaturalWidths()
{
    CellSpec wide;
    wide.side = 60;
    Table table;
    table.setRows({row({CellSpec(), CellSpec()}), row({wide, CellSpec()})});
    table.setSize(QSize(1000, 2000));
    // Each column as wide as its widest cell; the table still reports the whole width.
    QCOMPARE(table.columnWidths(), (QList<float>{70, 30}));
    QCOMPARE(table.size(), QSize(1000, 30 + 70));
}

void TestTable::scaledColumnsLoseTheExcessFromTheFirstFreeColumn()
{
    // Three columns of natural width 50 in a table of 100: scaled by 2/3 to
    // 33.3 each, rounded up to 34, which is 2 too many in all.
    CellSpec cell;
    cell.side = 40;
    Table table;
    const QList<TableRow> rows{row({cell, cell, cell})};
    table.setRows(rows);
    table.setSize(QSize(100, 2000));
    QCOMPARE(table.columnWidths(), (QList<float>{32, 34, 34}));
    QCOMPARE(cellAt(rows, 0, 2)->geometry().right() + 1, 100);

    // The same with a fixed first column: the excess comes off the second.
    CellSpec fixed = cell;
    fixed.width = 10;
    Table withFixed;
    withFixed.setRows({row({fixed, cell, cell, cell})});
    withFixed.setSize(QSize(100, 2000));
    const QList<float> widths = withFixed.columnWidths();
    QCOMPARE(widths.at(0), 10.0f);
    QCOMPARE(widths.at(1) + widths.at(2) + widths.at(3), 90.0f);
    QVERIFY(widths.at(1) <= widths.at(2));
}

void TestTable::columnsGiveWayToWholeNumbers_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("tableWidth");
    QTest::addColumn<QString>("otherText");
    QTest::addColumn<bool>("room");
    const QString words = QStringLiteral("Nazwa i adres");
    QTest::newRow("REGON in a column of 3 %") << QStringLiteral("12345678901234") << 3 << 1000 << words << true;
    QTest::newRow("mass in a column of 5 %") << QStringLiteral("999999999,9999") << 5 << 700 << words << true;
    QTest::newRow("waste code in a column of 2 %") << QStringLiteral("Masa odpadów o kodzie 20 03 01") << 2 << 700
                                                   << words << true;
    QTest::newRow("wide enough already") << QStringLiteral("20 03 01") << 30 << 1000 << words << true;
    QTest::newRow("the other column a number too") << QStringLiteral("12345678901234") << 3 << 400
                                                   << QStringLiteral("123-456-78-90") << true;
    // A table too narrow for what its cells need keeps the widths it asked for.
    QTest::newRow("no room") << QStringLiteral("12345678901234") << 50 << 40 << QStringLiteral("98765432109876") << false;
}

// A column narrower than a number, date or code one of its cells holds, in the
// smallest type, is widened as far as the other columns spare width beyond
// their own need; the table keeps its width.
void TestTable::columnsGiveWayToWholeNumbers()
{
    QFETCH(QString, number);
    QFETCH(int, percent);
    QFETCH(int, tableWidth);
    QFETCH(QString, otherText);
    QFETCH(bool, room);
    auto *text = new Text;
    text->setFontFamily(QStringLiteral("DejaVu Sans"));
    text->setFontSize(8);
    text->setText(number);
    auto *narrow = new BlockCell;
    narrow->setRequestedWidth(percent);
    narrow->setBlocks({text});
    auto *other = new BlockCell;
    other->setRequestedWidth(100 - percent);
    auto *words = new Text;
    words->setText(otherText);
    other->setBlocks({words});
    TableRow only;
    only.cells = {narrow, other};
    Table table;
    table.setRows({only});
    table.setSize(QSize(tableWidth, 2000));
    const QList<float> widths = table.columnWidths();
    QVERIFY(text->leastWidth() > 0);
    QCOMPARE(table.leastWidth(), narrow->leastWidth() + other->leastWidth());
    QVERIFY(widths.at(0) + widths.at(1) <= tableWidth);
    const int asked = int(std::ceil(tableWidth * percent / 100.0));
    if (!room) {
        QCOMPARE(widths.at(0), float(asked));
        return;
    }
    QCOMPARE(widths.at(0), float(qMax(asked, narrow->leastWidth())));
    QCOMPARE(widths.at(0) + widths.at(1), float(tableWidth));
    // The number on a line of its own, in type no smaller than 6 pt.
    QVERIFY(text->laidOutFontSize() >= 6.0);
    const QStringList lines = text->lines();
    // The number, or the waste code that ends the heading, whole on one line.
    const QString last = number.section(QLatin1Char(' '), -3);
    QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) { return line.contains(last); }),
             qPrintable(lines.join(QLatin1Char('|'))));
}

void TestTable::fittingNeverDividesByZero()
{
    // Fixed columns wider than the table and a free column of no width.
    CellSpec empty;
    empty.empty = true;
    Table table;
    table.setRows({row({widthPercent(60), widthPercent(60), empty})});
    table.setSize(QSize(100, 2000));
    const QList<float> widths = table.columnWidths();
    QCOMPARE(widths.size(), 3);
    for (float width : widths)
        QVERIFY(std::isfinite(width) && width >= 0);
    QCOMPARE(widths.at(0), 60.0f);

    // Every column fixed: the excess comes off the first.
    Table allFixed;
    allFixed.setRows({row({widthPercent(60), widthPercent(60)})});
    allFixed.setSize(QSize(100, 2000));
    QCOMPARE(allFixed.columnWidths(), (QList<float>{40, 60}));
}

void TestTable::requestedRowHeight()
{
    CellSpec requested;
    requested.height = 100;
    CellSpec tall;
    tall.side = 150;
    Table table;
    table.setRows({row({requested, CellSpec()}), row({requested, tall}), row({CellSpec(), CellSpec()})});
    table.setSize(QSize(500, 2000));
    QCOMPARE(table.rowHeights(), (QList<int>{100, 160, 30}));
    QCOMPARE(table.size().height(), 290);
}

void TestTable::spanningCellGrowsItsRows()
{
    CellSpec spanning;
    spanning.side = 100;
    spanning.rowSpan = 2;
    Table table;
    const QList<TableRow> rows{row({spanning, CellSpec()}), row({CellSpec()})};
    table.setRows(rows);
    table.setSize(QSize(500, 2000));
    // 110 needed over two rows of 30: each grows by 25.
    QCOMPARE(table.rowHeights(), (QList<int>{55, 55}));
    QCOMPARE(cellAt(rows, 0, 0)->geometry(), QRect(0, 0, 110, 110));
    QCOMPARE(cellAt(rows, 1, 0)->geometry(), QRect(110, 55, 30, 55));
}

void TestTable::headerRowsRepeatOnEveryPiece()
{
    Table table;
    table.setRows(headedRows());
    table.setSize(QSize(200, 100));
    const QList<QSize> pieces = table.split(100);
    QCOMPARE(pieces, QList<QSize>(5, QSize(200, 90)));
    const QMap<int, QList<int>> groups = table.rowGroups();
    QCOMPARE(groups.value(0), (QList<int>{0, 1, 2}));
    QCOMPARE(groups.value(1), (QList<int>{3, 4}));
    QCOMPARE(groups.value(4), (QList<int>{9, 10}));

    // Piece 1 begins with the red header and has its two rows under it.
    const QImage image = painted(table, 1, 200, 200);
    QCOMPARE(image.pixel(10, 10), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(10, 45), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(0, 90), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(0, 95), qRgb(255, 255, 255));
}

void TestTable::headerRowsCountOnceWhenTheFirstRowDoesNotFit()
{
    for (int spaceLeft : {10, 40}) {
        // With 10 left nothing fits; with 40 the header would stand alone.
        Table table;
        table.setRows(headedRows());
        table.setSize(QSize(200, 100));
        const QList<QSize> pieces = table.split(spaceLeft);
        QCOMPARE(pieces.first(), QSize(200, 0));
        QCOMPARE(pieces.at(1), QSize(200, 90));
        int rows = 0;
        for (const QList<int> &group : table.rowGroups()) {
            QVERIFY(!group.contains(0));
            rows += group.size();
        }
        QCOMPARE(rows, 10);

        // The header is painted once, at the top.
        const QImage image = painted(table, 1, 200, 200);
        QCOMPARE(image.pixel(10, 10), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(10, 45), qRgb(255, 255, 255));
    }
}

void TestTable::rowSpanMovesAsOne()
{
    CellSpec spanning;
    spanning.rowSpan = 3;
    Table table;
    table.setRows({row({CellSpec(), CellSpec()}), row({spanning, CellSpec()}), row({CellSpec()}),
                   row({CellSpec()})});
    table.setSize(QSize(200, 1000));
    QCOMPARE(table.split(70), (QList<QSize>{QSize(200, 30), QSize(200, 90)}));
    QCOMPARE(table.rowGroups().value(1), (QList<int>{1, 2, 3}));
}

void TestTable::bandGoesOnWithTheRowAfterIt_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("spaceLeft");
    QTest::addColumn<QString>("pieces");
    // Pages of 100: three rows of 30 each.
    QTest::newRow("a band at a page's foot") << "eebeee" << 100 << "01|234|5";
    QTest::newRow("a day's band over a holder's band") << "ebbeee" << 100 << "0|123|45";
    QTest::newRow("a band on the first page of a table begun low") << "beee" << 40 << "|012|3";
    QTest::newRow("a band under repeated header rows") << "hebeee" << 100 << "01|23|45";
    QTest::newRow("a band and a row divided over pages") << "eebD" << 100 << "01|23|3";
    // A band and the row after it taller than a page together: the band stays.
    QTest::newRow("a band that cannot go with its row") << "eebT" << 100 << "012|3";
    QTest::newRow("bands only under the header rows") << "hbbbbe" << 100 << "012|34|5";
    QTest::newRow("a band ending the table") << "eeeeb" << 100 << "012|34";
    // A title over header rows goes with them where they go: the head whole under it.
    QTest::newRow("a title at a page's foot, its head on the next") << "theee" << 50 << "|012|34";
}

void TestTable::bandGoesOnWithTheRowAfterIt()
{
    QFETCH(QString, pattern);
    QFETCH(int, spaceLeft);
    QFETCH(QString, pieces);
    Table table;
    table.setRows(patternRows(pattern));
    table.setSize(QSize(200, 100));
    const QList<QSize> split = table.split(spaceLeft);
    QCOMPARE(pieceRows(table), pieces);
    verifyPieces(table, split, spaceLeft, 100);
}

void TestTable::titleOverTheHeadGoesOnWithIt()
{
    // A title over two header rows, at the foot of the page the table begins on (100 of
    // pages of 200): title and head go on to the next page with the first body row. The
    // head alone is repeated on the pages after.
    Table table;
    table.setRows(patternRows(QStringLiteral("thheeeeeee")));
    table.setSize(QSize(200, 200));
    QCOMPARE(table.repeatedRows(), (QList<int>{1, 2}));
    const QList<QSize> split = table.split(100);
    QCOMPARE(pieceRows(table), QStringLiteral("|012345|6789"));
    QCOMPARE(split.value(1), QSize(200, 180));
    QCOMPARE(split.value(2), QSize(200, 180));
    const QImage title = painted(table, 1, 200, 200);
    QCOMPARE(title.pixel(10, 10), qRgb(255, 255, 255));
    QCOMPARE(title.pixel(10, 45), qRgb(255, 0, 0));
    QCOMPARE(title.pixel(10, 100), qRgb(255, 255, 255));
    const QImage head = painted(table, 2, 200, 200);
    QCOMPARE(head.pixel(10, 10), qRgb(255, 0, 0));
    QCOMPARE(head.pixel(10, 45), qRgb(255, 0, 0));
    QCOMPARE(head.pixel(10, 75), qRgb(255, 255, 255));
}

void TestTable::tallRowContinuesOnTheFollowingPieces_data()
{
    QTest::addColumn<QList<QList<int>>>("rows");
    QTest::addColumn<int>("headerSide");
    QTest::addColumn<int>("spaceLeft");
    QTest::addColumn<QList<int>>("pieces");
    QTest::addColumn<bool>("headerRepeated");
    // Pages of 100: under the header row of 30, 70 for a part of the divided
    // row, which shows up to 3 boxes below its padding.
    QTest::newRow("one tall cell between two rows")
        << QList<QList<int>>{{1}, {1}, {12}, {1}} << 20 << 100 << QList<int>{100, 100, 100, 100, 80, 60} << true;
    QTest::newRow("a tall cell beside a short one")
        << QList<QList<int>>{{1, 1}, {12, 1}, {1, 1}} << 20 << 100 << QList<int>{100, 100, 100, 100, 60} << true;
    QTest::newRow("two tall cells of different lengths")
        << QList<QList<int>>{{1, 1}, {12, 20}, {1, 1}} << 20 << 100
        << QList<int>{100, 100, 100, 100, 100, 100, 80, 60} << true;
    // Not one box fits in the 10 left under the header: the row and its
    // header begin on the next page.
    QTest::newRow("at the foot of a page")
        << QList<QList<int>>{{1}, {12}, {1}} << 20 << 40 << QList<int>{0, 100, 100, 100, 100, 60} << true;
    // A header of 60 leaves too little of a page: the parts go without it.
    QTest::newRow("a header row over half a page")
        << QList<QList<int>>{{1}, {12}} << 50 << 100 << QList<int>{100, 100, 100, 70} << false;
}

void TestTable::tallRowContinuesOnTheFollowingPieces()
{
    QFETCH(QList<QList<int>>, rows);
    QFETCH(int, headerSide);
    QFETCH(int, spaceLeft);
    QFETCH(QList<int>, pieces);
    QFETCH(bool, headerRepeated);
    Table table;
    table.setRows(boxRows(rows, headerSide));
    table.setSize(QSize(200, 100));
    const QList<QSize> split = table.split(spaceLeft);
    QList<int> heights;
    for (const QSize &piece : split)
        heights.append(piece.height());
    QCOMPARE(heights, pieces);
    verifyPieces(table, split, spaceLeft, 100);
    if (QTest::currentTestFailed())
        return;

    // Each later piece begins with the red header row, or straight with the
    // divided row's frame when the header is not repeated.
    for (int piece = 1; piece < split.size(); ++piece) {
        const QImage image = painted(table, piece, 200, 100);
        QCOMPARE(image.pixel(10, 10) == qRgb(255, 0, 0), headerRepeated);
    }
    // The last row comes after the divided one, whole.
    const QMap<int, QList<int>> groups = table.rowGroups();
    if (rows.size() > 2) {
        QCOMPARE(groups.last().last(), rows.size() - 1);
        QVERIFY(table.dividedParts(split.size() - 1).isEmpty());
    }
}

void TestTable::contentTallerThanAPageIsShownSmaller()
{
    // A box of 150 in a cell on a page of 100: there is room for 90.
    CellSpec big;
    big.side = 150;
    Table table;
    table.setRows({row({big})});
    table.setSize(QSize(200, 100));
    const QList<QSize> pieces = table.split(100);
    QCOMPARE(pieces, QList<QSize>{QSize(200, 100)});
    verifyPieces(table, pieces, 100, 100);
    const QList<TableBand::Part> parts = table.dividedParts(0);
    QCOMPARE(parts.size(), 1);
    QCOMPARE(parts.first().cells.first().scale, 0.6);

    // The box's outline (a thinner line, drawn grey) runs from 5 to 95, within the page.
    const QImage image = painted(table, 0, 200, 100);
    QVERIFY(qGray(image.pixel(50, 5)) < 128);
    QVERIFY(qGray(image.pixel(50, 95)) < 128);
    QCOMPARE(image.pixel(50, 97), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(97, 50), qRgb(255, 255, 255));
}

void TestTable::rowBeginsOnTheNextPageWhenOneOfItsCellsCannotBeginHere()
{
    // Twelve boxes beside a box of 150, with 50 left on the page: two of the
    // twelve would fit, the big box not; the row begins on the next page,
    // the big box shown smaller there.
    CellSpec twelve;
    twelve.boxes = 12;
    CellSpec big;
    big.side = 150;
    Table table;
    const QList<TableRow> rows{row({twelve, big})};
    table.setRows(rows);
    table.setSize(QSize(200, 100));
    const QList<QSize> pieces = table.split(50);
    QCOMPARE(pieces, (QList<QSize>{QSize(200, 0), QSize(200, 100), QSize(200, 100), QSize(200, 90)}));
    verifyPieces(table, pieces, 50, 100);
    const QList<CellPart> first = table.dividedParts(1).first().cells;
    QCOMPARE(first.size(), 2);
    QCOMPARE(first.at(0).top, 0);
    QCOMPARE(first.at(0).height, 80);
    QCOMPARE(first.at(1).scale, 0.6);
}

void TestTable::spanningCellDividesWithItsRows()
{
    // 12 boxes spanning two rows beside a box in each: 250 over rows of 125.
    CellSpec spanning;
    spanning.boxes = 12;
    spanning.rowSpan = 2;
    Table table;
    const QList<TableRow> rows{row({spanning, CellSpec()}), row({CellSpec()}), row({CellSpec(), CellSpec()})};
    table.setRows(rows);
    table.setSize(QSize(200, 100));
    QCOMPARE(table.rowHeights(), (QList<int>{125, 125, 30}));
    const QList<QSize> pieces = table.split(100);
    // The spanning cell shows 4 boxes a page; the row under the divided
    // rows does not fit in the 10 left on the third page.
    QCOMPARE(pieces, (QList<QSize>{QSize(200, 100), QSize(200, 100), QSize(200, 90), QSize(200, 30)}));
    verifyPieces(table, pieces, 100, 100);
    QCOMPARE(table.rowGroups().value(2), (QList<int>{0, 1}));
    QCOMPARE(table.rowGroups().value(3), (QList<int>{2}));
    QVERIFY(table.dividedParts(3).isEmpty());

    // On the first page the second row's cell begins under the first's.
    const QList<CellPart> first = table.dividedParts(0).first().cells;
    QCOMPARE(first.size(), 3);
    QCOMPARE(first.at(1).frame, QRect(30, 0, 30, 30));
    QCOMPARE(first.at(2).frame, QRect(30, 30, 30, 70));
}

void TestTable::shortRowInsideDividedRowsIsKeptWhole()
{
    // A cell of 14 boxes spanning three rows; beside it one box, then a row
    // of four boxes (90 high) that does not fit under it on the first page,
    // then one box that does not fit under those on the second.
    CellSpec spanning;
    spanning.boxes = 14;
    spanning.rowSpan = 3;
    CellSpec four;
    four.boxes = 4;
    Table table;
    const QList<TableRow> rows{row({spanning, CellSpec()}), row({four}), row({CellSpec()})};
    table.setRows(rows);
    table.setSize(QSize(200, 100));
    const QList<QSize> pieces = table.split(100);
    QCOMPARE(pieces, (QList<QSize>{QSize(200, 100), QSize(200, 100), QSize(200, 100), QSize(200, 50)}));
    verifyPieces(table, pieces, 100, 100);
    if (QTest::currentTestFailed())
        return;

    const auto partOf = [&table](int piece, TableCell *cell) {
        // The parts are a copy: the loop must not run over a temporary's member.
        const QList<TableBand::Part> parts = table.dividedParts(piece);
        for (const CellPart &part : parts.first().cells) {
            if (part.cell == cell)
                return part;
        }
        return CellPart();
    };
    // The box beside the spanning cell has its frame down to the foot of the first page.
    QCOMPARE(partOf(0, rows.at(0).cells.at(1)).frame, QRect(30, 0, 30, 100));
    QVERIFY(!partOf(0, rows.at(1).cells.at(0)).cell);
    // It stands whole on the second page; its frame reaches down to the next row, on the third.
    const CellPart whole = partOf(1, rows.at(1).cells.at(0));
    QCOMPARE(whole.frame, QRect(30, 0, 30, 100));
    QCOMPARE(whole.top, 0);
    QCOMPARE(whole.height, 80);
    QCOMPARE(partOf(2, rows.at(2).cells.at(0)).frame, QRect(30, 0, 30, 100));
}

void TestTable::tableInACellIsCutBetweenItsRows()
{
    // An inner table of ten rows of 30 in a cell on pages of 100: cut only
    // between its rows, so that no inner row is split.
    auto *inner = new Table;
    QList<TableRow> innerRows;
    for (int i = 0; i < 10; ++i)
        innerRows.append(row({CellSpec()}));
    inner->setRows(innerRows);
    auto *cell = new BlockCell;
    cell->setBlocks({inner});
    Table table;
    table.setRows({TableRow{{cell}, false}});
    table.setSize(QSize(200, 100));
    const QList<QSize> pieces = table.split(100);
    verifyPieces(table, pieces, 100, 100);
    QCOMPARE(inner->cuts(), (QList<int>{30, 60, 90, 120, 150, 180, 210, 240, 270}));
    for (int piece = 0; piece < pieces.size(); ++piece) {
        const QList<TableBand::Part> parts = table.dividedParts(piece);
        for (const CellPart &part : parts.first().cells)
            QCOMPARE(part.top % 30, 0);
    }
    QCOMPARE(pieces.size(), 4);
}

void TestTable::layoutForgetsTheLastSplit()
{
    Table table;
    table.setRows(headedRows());
    table.setSize(QSize(200, 100));
    QCOMPARE(table.split(100).size(), 5);
    // Laid out again on a page it fits: piece 0 is the whole table.
    table.setSize(QSize(200, 1000));
    QCOMPARE(table.rowGroups().size(), 1);
    QCOMPARE(table.rowGroups().value(0).size(), 11);
    const QImage image = painted(table, 0, 200, 400);
    QCOMPARE(image.pixel(0, 300), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(0, 330), qRgb(0, 0, 0));
}

void TestTable::border_data()
{
    QTest::addColumn<double>("border");
    QTest::addColumn<bool>("shown");
    QTest::newRow("0 shows nothing") << 0.0 << false;
    QTest::newRow("0.5 is a frame") << 0.5 << true;
    QTest::newRow("negative shows nothing") << -1.0 << false;
}

void TestTable::border()
{
    QFETCH(double, border);
    QFETCH(bool, shown);
    CellSpec cell;
    cell.empty = true;
    cell.height = 40;
    cell.width = 50;
    cell.background = Qt::green;
    cell.border = border;
    Table table;
    table.setRows({row({cell})});
    table.setSize(QSize(100, 1000));
    const QImage image = painted(table, 0, 100, 100);
    QCOMPARE(image.pixel(0, 20) == qRgb(0, 0, 0), shown);
    QCOMPARE(image.pixel(25, 20) == QColor(Qt::green).rgb(), shown);
    QCOMPARE(image.pixel(25, 20) == qRgb(255, 255, 255), !shown);
}

void TestTable::checkInACellWithBackgroundShowsItsCross()
{
    CellSpec cell;
    cell.checked = true;
    cell.background = Qt::yellow;
    Table table;
    table.setRows({row({cell})});
    table.setSize(QSize(100, 1000));
    const QImage image = painted(table, 0, 100, 100);
    // The box stands at the padding, (5, 5); its diagonal runs through (15, 15).
    QCOMPARE(image.pixel(15, 15), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(15, 10), QColor(Qt::yellow).rgb());
}

void TestTable::centredCellCentresItsBlocks()
{
    auto *centred = makeCell(widthPercent(100));
    centred->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    centred->setRequestedHeight(60);
    auto *right = makeCell(widthPercent(100));
    right->setAlignment(Qt::AlignRight);
    Table table;
    table.setRows({TableRow{{centred}, false}, TableRow{{right}, false}});
    table.setSize(QSize(100, 1000));
    const QImage image = painted(table, 0, 100, 200);
    // Centred: inner 90 x 50, the 20 box at (5 + 35, 5 + 15).
    QCOMPARE(image.pixel(40, 30), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(39, 30), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(40, 20), qRgb(0, 0, 0));
    // "right" places the blocks at the left.
    QCOMPARE(image.pixel(5, 75), qRgb(0, 0, 0));
}

void TestTable::cellsBeyondTheFirstRowsColumnsAreLeftOut()
{
    Table table;
    const QList<TableRow> rows{row({CellSpec()}), row({CellSpec(), CellSpec()}), TableRow()};
    table.setRows(rows);
    table.setSize(QSize(100, 1000));
    QCOMPARE(table.columnCount(), 1);
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.rowHeights(), (QList<int>{30, 30, 0}));
    QCOMPARE(table.split(1000).size(), 1);
    painted(table, 0, 100, 100);
}

VESTRANO_TEST_MAIN(TestTable)
#include "tst_table.moc"
