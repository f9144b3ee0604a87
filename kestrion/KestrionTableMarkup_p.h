#pragma once

#include "KestrionMarkupReader_p.h"

#include <QVector>

#include <memory>

namespace Kestrion {

class MarkupSource;
class TableSegment;

// Where the rows of a table kept as markup stand in the report's markup,
// and what it takes to read a segment of them again as the first reading
// did: the style defaults, the table's border and padding, the element depth
// and the reader's block budget where the segment began.
class TableMarkup
{
public:
    // A segment of rows: its markup (bytes of the UTF-8 text), the budget where it began and
    // whether no bound was met in it, its rows, its first placed cell and saved measure, and
    // the segment itself while it holds header rows.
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

    TableMarkup(std::shared_ptr<MarkupSource> source, StyleTable const &styles, double border, int padding,
                int depth);
    ~TableMarkup();

    /// Returns the segments, in order.
    QVector<Segment> &segments() { return m_segments; }
    QVector<Segment> const &segments() const { return m_segments; }
    /// Returns the natural widths of texts saved for cells placed again without measuring.
    QVector<int> &measures() { return m_measures; }
    QVector<int> const &measures() const { return m_measures; }

    /// Reads the rows of a segment again.
    QList<TableRow> readRows(int index) const;
    /// Reads one cell of a segment again, from bytes begin to end of the segment's markup; the
    /// caller owns it. Only for a segment in which no bound was met.
    TableCell *readCell(int index, int begin, int end) const;
    /// Returns the segment read last and kept, or null.
    std::shared_ptr<TableSegment> cached(int index) const;
    /// Keeps a segment read again among the few the report keeps.
    void cache(int index, std::shared_ptr<TableSegment> const &segment) const;
    /// Lets go of the segments read again and kept, and of everything the cells of the segments
    /// kept for the layout shaped (BlockInterface::dropShaped).
    void dropShaped();

private:
    std::shared_ptr<MarkupSource> m_source;
    StyleTable m_styles;
    double m_border = 1;
    int m_padding = 5;
    int m_depth = 0;
    QVector<Segment> m_segments;
    QVector<int> m_measures;
};

} // namespace Kestrion
