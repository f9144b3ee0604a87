#pragma once

#include "KestrionBlockInterface.h"
#include "KestrionTableBand.h"
#include "KestrionTableRow.h"

#include <QMap>
#include <QRect>
#include <QVector>

namespace Kestrion {

class TableCell;

// A report table: cells in a grid with row and column spans, columns sized
// from requested percentages and natural widths, rows from the laid-out
// cells; divides between rows and repeats its header rows on every piece. A
// row too tall for a page under the header rows is divided between the
// lines of its cells and continues on the following pages.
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
    /// Returns, for every piece of the last split, the rows painted in it, whole or in part.
    QMap<int, QList<int>> rowGroups() const;
    /// Returns, for every piece of the last split, the parts of divided rows painted in it.
    QList<TableBand::Part> dividedParts(int piece) const;

    QList<QSize> split(int const &spaceLeft) override;
    QSize size() const override;
    void setSize(QSize const &available) override;
    void paint(QPainter *painter, int const &part) override;
    QList<int> cuts() const override;
    void paintRange(QPainter *painter, int const &top, int const &height) override;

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

    // What a piece paints below its header rows, in order: a whole row, or
    // one page's part of rows divided over pages (an index in m_bands).
    struct Entry
    {
        int row = -1;
        int band = -1;
    };
    struct Piece
    {
        bool headers = true; // a piece after the first repeats the header rows
        QVector<Entry> entries;
    };
    // One page's part of divided rows, and which rows they are.
    struct Band
    {
        int firstRow = 0;
        int endRow = 0;
        TableBand::Part part;
    };
    // Where the split has got to: the piece being filled and the space left for it.
    struct SplitState
    {
        Piece current;
        int space = 0;
        QVector<bool> isHeader;
    };

    TableCell *cellAt(int row, int column, bool originOnly) const;
    QList<int> headerRows() const;
    void buildGrid();
    void layout();
    int gridIndex(int row, int column) const { return m_grid.at(row * m_columnCount + column); }
    int spanOf(int row) const;
    int heightOf(int firstRow, int count) const;
    void paintRow(QPainter *painter, int row) const;
    void resetPieces();
    int bandEnd(int first, int last) const;
    int divide(int row, SplitState &state, int headerHeight);
    void startPiece(SplitState &state, bool headers, int headerHeight);

    int m_rowCount = 0;
    int m_columnCount = 0;
    QVector<Piece> m_pieces;
    QVector<Band> m_bands;
    int m_width = -1;
    int m_pageHeight = -1;
    QList<TableRow> m_rows;
    QList<int> m_rowHeights;
    // For every grid position (row-major) the index of the covering cell in m_placed, or -1.
    QVector<int> m_grid;

    QVector<Placed> m_placed;
    QVector<int> m_firstPlacedOfRow;
    QVector<int> m_rowTops;
    // The height asked for every grid row; 0 where none was asked.
    QVector<int> m_minimumHeights;
    QList<float> m_columnWidths;
    QList<int> m_headerRows;
    bool m_laidOut = false;
};

} // namespace Kestrion
