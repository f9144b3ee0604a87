#pragma once

#include "KestrionCellPart_p.h"

#include <QVector>

namespace Kestrion {

// Table rows too tall for a page, laid out over the rest of the current page
// and as many following pages as they need. Every cell continues on the next
// page where the last line that fitted ended; its frame and background are
// drawn on every page it reaches. A row that fits on a page is kept whole
// (it moves to the next page when the rest of this one is too short); what
// cannot be cut and is taller than a page is shown smaller.
class TableBand
{
public:
    // A cell of the band: its rows, counted from the band's first, and columns.
    struct Cell
    {
        TableCell *cell = nullptr;
        int firstRow = 0;
        int lastRow = 0;
        int left = 0;
        int width = 0;
    };

    // One page's share of the band.
    struct Part
    {
        int height = 0;
        QVector<CellPart> cells;
    };

    /// Lays the band out: the height asked for each of its rows, its cells in row order,
    /// the space left on the current page and the space of a whole page. At most maxParts
    /// parts: what a cell has left at the last is shown smaller there.
    TableBand(QVector<int> const &rowMinimums, QVector<Cell> const &cells, int firstSpace, int pageSpace,
              int maxParts);

    /// Returns the parts, one a page; part 0, on the current page, has no cells when the
    /// band begins on the next page.
    QVector<Part> parts() const { return m_parts; }
    /// Returns false when a cell met the bound of parts and what it had left was shown smaller.
    bool isComplete() const { return m_complete; }

private:
    // A cell's content placed in one part, below the cell's padding there: the content
    // shown and its scale.
    struct Segment
    {
        int part = 0;
        int from = 0;
        int height = 0;
        qreal scale = 1;
    };

    qint64 partTop(int part) const;
    int partAt(qint64 y) const;
    bool wholePage(qint64 y) const;
    qint64 flow(Cell const &cell, qint64 top, QVector<Segment> &segments) const;
    void addFrames(Cell const &cell, qint64 top, qint64 bottom, QVector<Segment> const &segments);

    int m_firstSpace = 0;
    int m_pageSpace = 1;
    int m_maxParts = 1;
    mutable bool m_complete = true;
    QVector<Part> m_parts;
};

} // namespace Kestrion
