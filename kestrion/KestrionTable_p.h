#pragma once

#include "KestrionBlockInterface_p.h"
#include "KestrionTableBand_p.h"
#include "KestrionTableColumns_p.h"
#include "KestrionTableRow_p.h"

#include <QMap>
#include <QVector>

#include <climits>
#include <functional>
#include <memory>

namespace Kestrion {

struct BlockBudget;
class TableCell;
class SegmentRows;
class TableSegment;

// A report table: cells in a grid with row and column spans, columns sized
// from requested percentages and natural widths, rows from the laid-out
// cells; divides between rows and repeats its header rows on every piece. A
// row too tall for a page under the header rows is divided between the
// lines of its cells and continues on the following pages.
//
// A table is held whole (setRows), or its rows are kept where the report
// keeps what it shows, markup or typed content (setSegmentRows, addSegment): then only what was measured of each cell stays,
// and runs of rows (segments) are read again to be laid out and painted.
class KESTRION_AUTOTEST_EXPORT Table : public BlockInterface
{
public:
    Table();
    ~Table() override;

    /// Hands the table its rows in markup order; the table owns their cells.
    void setRows(QList<TableRow> const &rows);
    /// Makes the table one whose rows are kept where the report keeps what it shows (its markup
    /// or its typed content), read again where they are needed; the table owns rows.
    void setSegmentRows(SegmentRows *rows);
    /// Takes the next segment of rows, read from offsets begin to end of what the report keeps with the
    /// reader's block budget as it was at begin, full or not at end: measures its cells and lets
    /// go of them unless the segment holds header rows. A segment ends where no cell reaches
    /// into the next row.
    void addSegment(QList<TableRow> const &rows, qint64 begin, qint64 end, BlockBudget const &budget,
                    bool fullAtEnd);
    /// Returns true when the rows are kept as markup.
    bool isKeptAsMarkup() const { return bool(m_markup); }

    /// Returns the number of grid rows.
    int rowCount() const { return m_rowCount; }
    /// Returns the number of grid columns.
    int columnCount() const { return m_columnCount; }
    /// Returns true when the rows taken so far asked for a percentage of the table's width for
    /// every column, so that the column widths do not depend on the cells' natural widths.
    bool columnsFixed() const;
    /// Returns the height of every grid row of the last layout.
    QList<int> rowHeights() const;
    /// Returns the height of one grid row of the last layout, learning only the heights up to it.
    int rowHeight(int row) const;
    /// Returns the width of every grid column of the last layout.
    QList<float> columnWidths() const { return m_columnWidths; }
    /// Returns, for every piece of the last split, the rows painted in it, whole or in part.
    QMap<int, QList<int>> rowGroups() const;
    /// Returns the rows of the last layout that every piece after the first repeats at its top:
    /// the header rows and the rows their cells run down into, in order.
    QList<int> repeatedRows() const { return m_headerRows; }
    /// Returns true when a piece may begin at the row: no cell runs down into it from above.
    bool dividesBefore(int row) const;
    /// Returns, for every piece of the last split, the parts of divided rows painted in it. A table
    /// kept as markup reads their cells again: the cells stay valid until it reads other rows.
    QList<TableBand::Part> dividedParts(int piece) const;
    /// Hands visitor every segment of rows in order, read (for a table kept as markup) one at a
    /// time, their cells not laid out; stops when the visitor returns false.
    void visitSegments(std::function<bool(TableSegment const &segment)> const &visitor) const;

    QList<QSize> split(int const &spaceLeft) override;
    QSize size() const override;
    void setSize(QSize const &available) override;
    void paint(QPainter *painter, int const &part) override;
    QList<int> cuts() const override;
    void paintRange(QPainter *painter, int const &top, int const &height) override;
    void splitInto(int const &spaceLeft, PieceSink const &sink) override;
    bool placedByPieces() const override;
    bool isComplete() const override;
    void dropShaped() override;
    /// The least widths its columns' cells need, together, from its last layout.
    int leastWidth() const override;

private:
    // What the layout needs of a placed cell, measured once for a table kept as markup.
    struct CellMetrics
    {
        int width = 0;       // natural size
        int height = 0;
        int fit = INT_MAX;   // from this cell width on it is as high as its natural height
        int rowSpan = 1;
        // Where the cell stands in its segment's markup (bytes), to read it alone; -1 for unknown.
        int begin = -1;
        int end = -1;
        quint8 column = 0;
        quint8 columnSpanLess1 = 0;
    };
    // A run of consecutive whole rows, or one page's part of divided rows (an index in m_bands).
    struct Entry
    {
        int row = -1;
        int end = -1;
        int band = -1;
    };
    // What a piece paints below its header rows, in order.
    struct Piece
    {
        bool headers = true; // a piece after the first repeats the header rows
        QVector<Entry> entries;
    };
    // One page's part of divided rows, and which rows they are; its cells are given by their
    // index among the placed cells of their segment.
    struct Band
    {
        int firstRow = 0;
        int endRow = 0;
        TableBand::Part part;
        QVector<int> cells;
    };
    // Where the split has got to: the piece being filled and the space left for it.
    struct SplitState
    {
        Piece current;
        int space = 0;
        PieceSink const *sink = nullptr;
        bool stopped = false;
    };
    enum RowFlag : quint8 { HeaderRow = 1, HasCells = 2, SpannedFromAbove = 4, KeepWithNext = 8 };

    void clearRows();
    void takeColumns(TableRow const &first);
    void noteRows(TableSegment const &segment);
    void measure(TableSegment &segment, bool keptAsMarkup, qint64 markupBegin = 0);
    int ownHeight(int index, int cell, int width) const;
    void layout();
    // Forgets the column widths, header rows and row heights of the last layout.
    void forgetLayout();
    int cellWidth(int cell) const;
    int spanOf(int row) const;
    int heightAt(int row) const { return row < m_rowHeights.size() ? m_rowHeights.at(row) : 0; }
    int heightOf(int firstRow, int count) const;
    QList<int> headerRows() const;
    void knowHeightsTo(int row) const;
    void knowSegmentHeights(int index) const;
    int segmentOf(int row) const;
    std::shared_ptr<TableSegment> segment(int index) const;
    std::shared_ptr<TableSegment> laidOutSegment(int index) const;
    void placeFirst(TableSegment &segment, int index) const;
    qint64 segmentTop(int index) const;
    void resetPieces();
    void pushPiece(SplitState &state);
    int bandEnd(TableSegment const &segment, int first, int last) const;
    int divide(int row, SplitState &state, int headerHeight);
    // The rows at the end of the piece being filled that go with row next to the next piece
    // (from to next), whether that piece repeats the header rows, and the space it has left
    // under them.
    struct Carry
    {
        int from = 0;
        int next = 0;
        bool headers = true;
        int space = 0;
    };
    void startPiece(SplitState &state, bool headers, int headerHeight, Carry const *carry = nullptr);
    bool keepsWithNext(int row) const;
    Carry carryBefore(SplitState const &state, int next, bool headers, int headerHeight) const;
    int pieceHeight(int piece) const;

    // The rows: one segment of them all, or their markup.
    std::shared_ptr<TableSegment> m_whole;
    std::unique_ptr<SegmentRows> m_markup;
    int m_rowCount = 0;
    int m_columnCount = 0;
    bool m_columnsCut = false;
    bool m_cellsComplete = true;
    QVector<quint8> m_rowFlags;
    // The greatest row span asked by a cell of each row (0: a row without cells).
    QVector<int> m_rowSpans;
    // The height asked for every grid row; 0 where none was asked.
    QVector<int> m_minimumHeights;
    // The placed cells' measures, and where each row's begin; the columns they ask for.
    QVector<CellMetrics> m_cells;
    QVector<int> m_firstCellOfRow;
    TableColumns m_columns;

    // The layout for the last width, counted up each time.
    int m_width = -1;
    int m_pageHeight = -1;
    bool m_laidOut = false;
    int m_layoutStamp = 0;
    QList<float> m_columnWidths;
    QVector<int> m_columnLefts;
    QList<int> m_headerRows;
    QVector<bool> m_isHeader;
    // Row heights are known from the first row up to m_knownRows (a segment's end); the table
    // top of every known row and of the row after.
    mutable QList<int> m_rowHeights;
    mutable QVector<qint64> m_rowTops;
    mutable int m_knownRows = 0;

    QVector<Piece> m_pieces;
    QVector<Band> m_bands;
    int m_headerHeight = 0;
    bool m_piecesCut = false;
};

} // namespace Kestrion
