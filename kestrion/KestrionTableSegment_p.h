#pragma once

#include "KestrionTableRow_p.h"

#include <QRect>
#include <QVector>

class QPainter;

namespace Kestrion {

class TableCell;

// A run of rows of a table held in memory: their cells placed in the grid of
// the table's columns. A table held whole has one run of all its rows; a
// table kept as markup reads the run it needs again and lets go of it. A run
// ends where no cell reaches into the next row, so that it is placed as it
// would be among all the rows. Rows are counted in the whole table.
class TableSegment
{
public:
    // A cell as the grid holds it: where it starts and how far it reaches.
    struct Placed
    {
        TableCell *cell = nullptr;
        int row = 0;
        int column = 0;
        int rowSpan = 1;
        int columnSpan = 1;
        int index = 0; // among the cells of its row in markup order
        QRect rect;
    };

    /// Takes the rows of a table of columnCount columns and rowCount rows, the first of them
    /// being table row firstRow, and places their cells; owns the cells.
    TableSegment(QList<TableRow> const &rows, int firstRow, int columnCount, int rowCount);
    ~TableSegment();
    TableSegment(TableSegment const &) = delete;
    TableSegment &operator=(TableSegment const &) = delete;

    /// Lets go of everything its cells shaped (BlockInterface::dropShaped).
    void dropShaped();
    /// Returns the table row of the first row.
    int firstRow() const { return m_firstRow; }
    /// Returns the table row after the last row.
    int endRow() const { return m_firstRow + int(m_rows.size()); }
    /// Returns the rows as read, cells in markup order.
    QList<TableRow> const &rows() const { return m_rows; }
    /// Returns the placed cells, row by row, in markup order within a row.
    QVector<Placed> &placed() { return m_placed; }
    QVector<Placed> const &placed() const { return m_placed; }
    /// Returns the index of the first placed cell that starts in table row row.
    int placedBegin(int row) const { return m_firstPlacedOfRow.at(row - m_firstRow); }
    /// Returns the index after the last placed cell that starts in table row row.
    int placedEnd(int row) const { return m_firstPlacedOfRow.at(row - m_firstRow + 1); }
    /// Returns the index of the placed cell covering a grid position of a table row, or -1.
    int gridIndex(int row, int column) const
    {
        return m_grid.at((row - m_firstRow) * m_columnCount + column);
    }

    /// Paints the cells that start in a table row, each at its geometry.
    void paintRow(QPainter *painter, int row) const;
    /// Gives every placed cell the rectangle it has once the table's rows are laid out: rowTops
    /// holds the top of every table row of the segment and of the row after it, from
    /// rowTops[0] for firstRow(); columnLefts the left of every column and of the table's end.
    void place(QVector<int> const &rowTops, QVector<int> const &columnLefts);

    /// Returns the heights of rows rows from the height each cell needs where it starts
    /// (placed order, rows counted from the first), each row at least its minimum: a cell
    /// spanning rows makes them tall enough for it together.
    static QVector<int> rowHeights(int rows, QVector<int> const &cellRows, QVector<int> const &rowSpans,
                                   QVector<int> const &needs, QVector<int> const &minimums);

    /// Returns the layout (a number the table counts up for each) the cells were last placed for.
    int layoutStamp() const { return m_layoutStamp; }
    /// Notes the layout the cells were placed for.
    void setLayoutStamp(int const &stamp) { m_layoutStamp = stamp; }
    /// Returns, for every placed cell, whether it has had its first placement in the given layout.
    QVector<bool> &placedFirst(int const &stamp);

private:
    void buildGrid();

    QList<TableRow> m_rows;
    int m_firstRow = 0;
    int m_columnCount = 0;
    int m_rowCount = 0;
    int m_layoutStamp = -1;
    int m_placedFirstStamp = -1;
    QVector<bool> m_placedFirst;
    // For every grid position (row-major) the index of the covering cell in m_placed, or -1.
    QVector<int> m_grid;
    QVector<Placed> m_placed;
    QVector<int> m_firstPlacedOfRow;
};

} // namespace Kestrion
