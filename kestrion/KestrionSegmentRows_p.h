#pragma once

#include "KestrionReadBounds_p.h"
#include "KestrionTableRow_p.h"

#include <QList>
#include <QVector>

#include <memory>

namespace Kestrion {

class SegmentCache;
class TableCell;
class TableSegment;

// The rows of a table of the content kept where the report keeps what it
// shows (its markup or its typed content), not as blocks: where each segment
// of them stands there and what it takes to read it again as the first
// reading did. A table measures a segment at a time, lets go of it and reads
// it again where it is laid out or painted.
class SegmentRows
{
public:
    // A segment of rows: where it stands (offsets in what the report keeps), the budget where
    // it began and whether no bound was met in it, its rows, its first placed cell and saved
    // measure, and the segment itself while it holds header rows.
    struct Segment
    {
        qint64 begin = 0;
        qint64 end = 0;
        BlockBudget budget;
        bool clean = true;
        int firstRow = 0;
        int endRow = 0;
        int firstCell = 0;
        int firstMeasure = 0;
        std::shared_ptr<TableSegment> kept;
    };

    virtual ~SegmentRows();

    /// Returns the segments, in order.
    QVector<Segment> &segments() { return m_segments; }
    QVector<Segment> const &segments() const { return m_segments; }
    /// Returns the natural widths of texts saved for cells placed again without measuring.
    QVector<int> &measures() { return m_measures; }
    QVector<int> const &measures() const { return m_measures; }

    /// Reads the rows of a segment again.
    virtual QList<TableRow> readRows(int index) const = 0;
    /// Reads one cell of a segment again, from offset begin to end of the segment (as its row's
    /// cellsBegin and cellEnds told them, less the segment's begin); the caller owns it. Only for
    /// a segment in which no bound was met.
    virtual TableCell *readCell(int index, int begin, int end) const = 0;
    /// Returns the segment read last and kept, or null.
    std::shared_ptr<TableSegment> cached(int index) const;
    /// Keeps a segment read again among the few the report keeps.
    void cache(int index, std::shared_ptr<TableSegment> const &segment) const;
    /// Lets go of the segments read again and kept, and of everything the cells of the segments
    /// kept for the layout shaped (BlockInterface::dropShaped).
    void dropShaped();

protected:
    /// The few segments read again that the report keeps.
    virtual SegmentCache &segmentCache() const = 0;

private:
    QVector<Segment> m_segments;
    QVector<int> m_measures;
};

} // namespace Kestrion
