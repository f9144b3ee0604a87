#include "TestMain.h"

#include "KestrionBlockCell.h"
#include "KestrionCheck.h"
#include "KestrionTable.h"

#include <QImage>
#include <QPainter>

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
        auto *check = new Check;
        check->setBoxSize(shape.side);
        check->setChecked(shape.checked);
        cell->setBlocks({check});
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

} // namespace

class TestTable : public QObject
{
    Q_OBJECT

private slots:
    void percentagesFixColumns();
    void narrowTableKeepsNaturalWidths();
    void scaledColumnsLoseTheExcessFromTheFirstFreeColumn();
    void fittingNeverDividesByZero();
    void requestedRowHeight();
    void spanningCellGrowsItsRows();
    void headerRowsRepeatOnEveryPiece();
    void headerRowsCountOnceWhenTheFirstRowDoesNotFit();
    void rowSpanMovesAsOne();
    void tallRowFormsAPieceOfItsOwn();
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

void TestTable::tallRowFormsAPieceOfItsOwn()
{
    CellSpec tall;
    tall.side = 300;
    Table table;
    table.setRows({row({CellSpec()}), row({tall}), row({CellSpec()})});
    table.setSize(QSize(400, 100));
    QCOMPARE(table.split(100), (QList<QSize>{QSize(400, 30), QSize(400, 310), QSize(400, 30)}));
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
