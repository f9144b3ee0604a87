/*
 * Places a run of table rows in a column grid and keeps the result for painting. The constructor
 * builds the grid once, giving each shown cell a start position and clamped spans, and the later
 * steps look up neighbours and row ranges there. Row heights are worked out separately by a static
 * function that needs no segment. Once the caller has turned heights into row tops, place() sets
 * the cell rectangles, and paintRow() then draws the cells row by row.
 */
#include "KestrionTableSegment_p.h"

#include "KestrionTableCell_p.h"

#include <QPainter>

#include <cmath>

namespace Kestrion {

namespace {
// Taller than any page by far; keeps sums of row heights within range.
constexpr qint64 maxRowHeight = 1 << 28;
}

TableSegment::TableSegment(QList<TableRow> const &rows, int firstRow, int columnCount, int rowCount)
    : m_rows(rows)
    , m_firstRow(firstRow)
    , m_columnCount(columnCount)
    , m_rowCount(rowCount)
{
    buildGrid();
}

TableSegment::~TableSegment()
{
    // Deletes through the rows rather than m_placed, which lacks the cells that found no free
    // column.
    for (const TableRow &row : qAsConst(m_rows))
        qDeleteAll(row.cells);
}

void TableSegment::dropShaped()
{
    for (const TableRow &row : qAsConst(m_rows)) {
        for (TableCell *cell : row.cells)
            cell->dropShaped();
    }
}

void TableSegment::buildGrid()
{
    const int rows = int(m_rows.size());
    m_grid.fill(-1, qsizetype(rows) * m_columnCount);
    m_placed.clear();
    m_firstPlacedOfRow.fill(0, rows + 1);
    for (int local = 0; local < rows; ++local) {
        const int j = m_firstRow + local;
        m_firstPlacedOfRow[local] = int(m_placed.size());
        const QList<TableCell *> &cells = m_rows.at(local).cells;
        for (int k = 0; k < cells.size(); ++k) {
            // The search starts at the cell's own index, not at 0. Under a cell reaching down in
            // column 0, cell 0 moves to column 1, and cell 1 then finds 1 taken and moves to 2.
            int column = k;
            while (column < m_columnCount && gridIndex(j, column) != -1)
                ++column;
            // A cell beyond the columns of the first row is not shown.
            if (column >= m_columnCount)
                continue;
            Placed placed;
            placed.cell = cells.at(k);
            placed.row = j;
            placed.column = column;
            placed.index = k;
            // A run ends where no cell reaches beyond it, or with the table.
            placed.rowSpan = qBound(1, placed.cell->rowSpan(), qMin(m_rowCount, m_firstRow + rows) - j);
            placed.columnSpan = qBound(1, placed.cell->columnSpan(), m_columnCount - column);
            const int index = int(m_placed.size());
            m_placed.append(placed);
            for (int m = 0; m < placed.rowSpan; ++m) {
                for (int a = 0; a < placed.columnSpan; ++a) {
                    int &position = m_grid[qsizetype(local + m) * m_columnCount + column + a];
                    // Where spans overlap, the cell placed earlier keeps the position.
                    if (position == -1)
                        position = index;
                }
            }
        }
    }
    // One entry past the last row, so that placedEnd() works for the last row too.
    m_firstPlacedOfRow[rows] = int(m_placed.size());
}

QVector<bool> &TableSegment::placedFirst(int const &stamp)
{
    // A new stamp clears all the flags; within the same layout the caller gets back the flags it
    // has set.
    if (stamp != m_placedFirstStamp) {
        m_placedFirstStamp = stamp;
        m_placedFirst.fill(false, m_placed.size());
    }
    return m_placedFirst;
}

void TableSegment::paintRow(QPainter *painter, int row) const
{
    // A cell spanning rows is painted once, with the row it starts in.
    for (int i = placedBegin(row); i < placedEnd(row); ++i)
        m_placed.at(i).cell->paint(painter);
}

void TableSegment::place(QVector<int> const &rowTops, QVector<int> const &columnLefts)
{
    // Each cell directly below and right of its neighbours. The first row
    // of a run has no cell above that reaches into it: it begins at its row.
    for (int row = m_firstRow; row < endRow(); ++row) {
        for (int i = placedBegin(row); i < placedEnd(row); ++i) {
            // Rows run downwards and cells in markup order, so the neighbours above and to the
            // left already have their new rectangles. The width is kept from the existing rect and
            // must be set before this call.
            Placed &placed = m_placed[i];
            const int c = placed.column;
            const int above = row > m_firstRow ? gridIndex(row - 1, c) : -1;
            const int left = c > 0 ? gridIndex(row, c - 1) : -1;
            const int y = above >= 0 ? m_placed.at(above).rect.top() + m_placed.at(above).rect.height()
                                     : rowTops.at(row - m_firstRow);
            const int x = left >= 0 ? m_placed.at(left).rect.left() + m_placed.at(left).rect.width()
                                    : columnLefts.at(c);
            // The entry after the last row's top is needed here: with tops 0, 20, 50, a cell
            // spanning both rows is 50 high.
            const int height = rowTops.at(row - m_firstRow + placed.rowSpan) - rowTops.at(row - m_firstRow);
            const QRect rect(x, y, placed.rect.width(), height);
            placed.cell->setGeometry(rect);
            placed.rect = rect;
        }
    }
}

QVector<int> TableSegment::rowHeights(int rows, QVector<int> const &cellRows, QVector<int> const &rowSpans,
                                      QVector<int> const &needs, QVector<int> const &minimums)
{
    QVector<int> heights(rows, 0);
    for (int i = 0; i < cellRows.size(); ++i) {
        if (rowSpans.at(i) == 1)
            heights[cellRows.at(i)] = qMax(heights.at(cellRows.at(i)), needs.at(i));
    }
    for (int row = 0; row < rows; ++row)
        heights[row] = qMax(heights.at(row), minimums.at(row));

    // A cell spanning rows makes them tall enough for its content together.
    for (int i = 0; i < cellRows.size(); ++i) {
        const int span = rowSpans.at(i);
        if (span == 1)
            continue;
        // Spanning cells are handled in placed order, each counting the growth that earlier ones
        // caused.
        const int first = cellRows.at(i);
        qint64 total = 0;
        for (int row = first; row < first + span; ++row)
            total += heights.at(row);
        const qint64 need = needs.at(i);
        if (need > total) {
            // Rounded up so that the rows never fall short: heights 10 and 20 with a need of 41
            // lack 11, so each row grows by 6, to 16 and 26.
            const qint64 grow = qint64(std::ceil(double(need - total) / span));
            for (int row = first; row < first + span; ++row)
                heights[row] = int(qMin(maxRowHeight, heights.at(row) + grow));
        }
    }
    return heights;
}

} // namespace Kestrion
