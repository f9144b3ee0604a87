#pragma once

#include "KestrionBlockInterface.h"
#include "KestrionTableRow.h"

#include <QMap>
#include <QRect>
#include <QVector>

namespace Kestrion {

class TableCell;

// A report table: cells in a grid with row and column spans, columns sized
// from requested percentages and natural widths, rows from the laid-out
// cells; divides between rows and repeats its header rows on every piece.
class KESTRION_EXPORT Table : public BlockInterface
{
public:
    Table();
    ~Table() override;

    /// Hands the table its rows in markup order; the table owns their cells.
    void setRows(QList<TableRow> const &rows);

    /// Returns the number of grid rows of the last layout.
    int rowCount() const { return m_rowCount; }
    /// Returns the number of grid columns of the last layout.
    int columnCount() const { return m_columnCount; }
    /// Returns the height of every grid row of the last layout.
    QList<int> rowHeights() const { return m_rowHeights; }
    /// Returns the width of every grid column of the last layout.
    QList<float> columnWidths() const { return m_columnWidths; }
    /// Returns, for every piece of the last split, the rows painted in it.
    QMap<int, QList<int>> rowGroups() const { return m_rowGroups; }

    QList<QSize> split(int const &spaceLeft) override;
    QSize size() const override;
    void setSize(QSize const &available) override;
    void paint(QPainter *painter, int const &part) override;

private:
    // A cell as the grid holds it: where it starts and how far it reaches.
    struct Placed
    {
        TableCell *cell = nullptr;
        int row = 0;
        int column = 0;
        int rowSpan = 1;
        int columnSpan = 1;
        QRect rect;
    };

    TableCell *cellAt(int row, int column, bool originOnly) const;
    QList<int> headerRows() const;
    void buildGrid();
    void layout();
    int gridIndex(int row, int column) const { return m_grid.at(row * m_columnCount + column); }
    int spanOf(int row) const;
    int heightOf(int firstRow, int count) const;
    void paintRow(QPainter *painter, int row) const;

    int m_rowCount = 0;
    int m_columnCount = 0;
    QMap<int, QList<int>> m_rowGroups;
    int m_width = -1;
    int m_pageHeight = -1;
    QList<TableRow> m_rows;
    QList<int> m_rowHeights;
    // For every grid position (row-major) the index of the covering cell in m_placed, or -1.
    QVector<int> m_grid;

    QVector<Placed> m_placed;
    QVector<int> m_firstPlacedOfRow;
    QVector<int> m_rowTops;
    QList<float> m_columnWidths;
    QList<int> m_headerRows;
    bool m_laidOut = false;
};

} // namespace Kestrion
