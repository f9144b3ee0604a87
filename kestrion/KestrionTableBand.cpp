/*
 * Lays rows out on one vertical axis, where part 0 takes the space left on the current page and
 * later parts a whole page each. The constructor fixes the row tops from above to below: flow
 * breaks each cell's content into segments at the page edges, and the bottoms it returns decide
 * where the next row begins. Once all tops are final, addFrames turns the segments into
 * page-relative cell parts. Cells must come sorted by first row, because each row takes its own
 * from where the previous one stopped.
 */
#include "KestrionTableBand_p.h"

#include "KestrionTableCell_p.h"

#include <algorithm>

namespace Kestrion {

// The page space is kept at 1 or more because partAt divides by it; without rows the band has no
// parts.
TableBand::TableBand(QVector<int> const &rowMinimums, QVector<Cell> const &cells, int firstSpace, int pageSpace,
                     int maxParts)
    : m_firstSpace(qMax(0, firstSpace))
    , m_pageSpace(qMax(1, pageSpace))
    , m_maxParts(qMax(1, maxParts))
{
    const int rows = rowMinimums.size();
    if (rows == 0)
        return;
    QVector<qint64> rowTops(rows + 1, 0);
    QVector<qint64> bottoms(cells.size(), 0);
    QVector<QVector<Segment>> segments(cells.size());
    const auto lastRow = [rows](Cell const &cell) { return qBound(0, cell.lastRow, rows - 1); };
    QVector<QVector<int>> endingIn(rows);
    for (int i = 0; i < cells.size(); ++i)
        endingIn[lastRow(cells.at(i))].append(i);

    int first = 0;
    for (int row = 0; row < rows; ++row) {
        int end = first;
        while (end < cells.size() && cells.at(end).firstRow <= row)
            ++end;
        qint64 top = rowTops.at(row);
        // A row whose cells fit on a page is not begun at the foot of one.
        qint64 need = rowMinimums.at(row);
        for (int i = first; i < end; ++i)
            need = qMax(need, 2 * qint64(cells.at(i).cell->padding()) + cells.at(i).cell->contentHeight());
        // With 300 left of a page of 1000, a row needing 400 moves to 300, the top of part 1; one
        // needing 1200 is not moved here.
        const qint64 rest = partTop(partAt(top) + 1) - top;
        if (!wholePage(top) && need <= m_pageSpace && need > rest)
            top = partTop(partAt(top) + 1);
        // Runs at most twice, since the top of any later part counts as a whole page; a moved row
        // flows afresh, hence the cleared segments.
        for (;;) {
            bool shown = true;
            for (int i = first; i < end; ++i) {
                segments[i].clear();
                bottoms[i] = flow(cells.at(i), top, segments[i]);
                if (cells.at(i).cell->contentHeight() > 0)
                    shown = shown && !segments.at(i).isEmpty() && segments.at(i).first().part == partAt(top);
            }
            if (shown || wholePage(top) || partAt(top) + 1 >= m_maxParts)
                break;
            // A cell of the row cannot begin on the rest of this page (not
            // one line of it fits): the row begins on the next.
            top = partTop(partAt(top) + 1);
        }
        rowTops[row] = top;
        // The next row begins below this one and below every cell that ends with it.
        qint64 below = top + rowMinimums.at(row);
        // A cell over several rows counts only in its last one, so it stretches that row and not
        // those above.
        for (int i : qAsConst(endingIn.at(row)))
            below = qMax(below, bottoms.at(i));
        rowTops[row + 1] = below;
        first = end;
    }

    const qint64 bottom = rowTops.at(rows);
    // The bottom is exclusive: with spaces of 300 and 1000, a bottom of 1300 gives partAt(1299) =
    // 1, so two parts and no empty third.
    const int count = bottom > 0 ? partAt(bottom - 1) + 1 : 1;
    m_parts.resize(count);
    for (int part = 0; part < count; ++part)
        m_parts[part].height = int((part + 1 < count ? partTop(part + 1) : bottom) - partTop(part));
    for (int i = 0; i < cells.size(); ++i) {
        const Cell &cell = cells.at(i);
        addFrames(cell, rowTops.at(qBound(0, cell.firstRow, rows - 1)), rowTops.at(lastRow(cell) + 1),
                  segments.at(i));
    }
}

qint64 TableBand::partTop(int part) const
{
    return part <= 0 ? 0 : m_firstSpace + qint64(part - 1) * m_pageSpace;
}

// A page edge belongs to the part below it: with a first space of 300, 299 is in part 0 and 300 in
// part 1.
int TableBand::partAt(qint64 y) const
{
    if (y < m_firstSpace)
        return 0;
    return 1 + int((y - m_firstSpace) / m_pageSpace);
}

// Moving down from such a position gains no room, so content that does not fit here is cut or
// shrunk instead.
bool TableBand::wholePage(qint64 y) const
{
    const int part = partAt(y);
    return y == partTop(part) && (part > 0 || m_firstSpace >= m_pageSpace);
}

qint64 TableBand::flow(Cell const &cell, qint64 top, QVector<Segment> &segments) const
{
    const int padding = cell.cell->padding();
    const int total = cell.cell->contentHeight();
    QList<int> cuts;
    bool cutsKnown = false;
    int from = 0;
    qint64 y = top;
    for (;;) {
        const int part = partAt(y);
        const qint64 end = partTop(part + 1);
        const qint64 room = end - y - 2 * qint64(padding);
        const int rest = total - from;
        if (rest <= 0 || rest <= room) {
            if (rest > 0)
                segments.append(Segment{part, from, rest, 1});
            return y + 2 * qint64(padding) + qMax(0, rest);
        }
        if (!cutsKnown) {
            cuts = cell.cell->contentCuts();
            cutsKnown = true;
        }
        if (part + 1 >= m_maxParts) {
            // As many pages as a report may have: the rest is shown smaller on this one.
            m_complete = false;
            const qint64 space = qMax<qint64>(1, room);
            segments.append(Segment{part, from, rest, qreal(space) / rest});
            return y + 2 * qint64(padding) + space;
        }
        // The last cut that leaves the piece above it within the room.
        int cut = from;
        // Content of 1000 with cuts at 200, 400 and 600 and a room of 500 shows 0 to 400 here and
        // continues from 400 on the next page.
        if (room > 0) {
            const auto after = std::upper_bound(cuts.cbegin(), cuts.cend(), qint64(from) + room);
            if (after != cuts.cbegin() && *(after - 1) > from)
                cut = *(after - 1);
        }
        if (cut > from) {
            segments.append(Segment{part, from, cut - from, 1});
            from = cut;
            y = end;
            continue;
        }
        if (wholePage(y)) {
            // Not even the next piece fits on a whole page: it is shown smaller.
            const auto next = std::upper_bound(cuts.cbegin(), cuts.cend(), from);
            const int until = next != cuts.cend() ? *next : total;
            const qint64 space = qMax<qint64>(1, room);
            segments.append(Segment{part, from, until - from, qreal(space) / (until - from)});
            from = until;
            if (from >= total)
                return y + 2 * qint64(padding) + space;
        }
        // The rest begins on the next page.
        y = end;
    }
}

// The frame runs to the bottom of the cell's last row, so a cell whose content ended early still
// gets a frame without content on later pages. Segments are in ascending part order, at most one a
// part, so next only moves forward.
void TableBand::addFrames(Cell const &cell, qint64 top, qint64 bottom, QVector<Segment> const &segments)
{
    int next = 0;
    for (int part = partAt(top); part < m_parts.size() && partTop(part) < bottom; ++part) {
        const qint64 from = qMax(top, partTop(part));
        const qint64 to = qMin(bottom, partTop(part + 1));
        if (to <= from)
            continue;
        CellPart piece;
        piece.cell = cell.cell;
        piece.frame = QRect(cell.left, int(from - partTop(part)), cell.width, int(to - from));
        while (next < segments.size() && segments.at(next).part < part)
            ++next;
        if (next < segments.size() && segments.at(next).part == part) {
            const Segment &segment = segments.at(next);
            piece.top = segment.from;
            piece.height = segment.height;
            piece.scale = segment.scale;
        }
        m_parts[part].cells.append(piece);
    }
}

} // namespace Kestrion
