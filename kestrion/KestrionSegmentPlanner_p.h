#pragma once

#include "KestrionReadBounds_p.h"
#include "KestrionTableRow_p.h"

#include <QList>

namespace Kestrion {

class Table;

// Decides, row by row as a table is read, where a segment of rows kept as
// markup ends: where no cell reaches into the next row, once the segment has
// rows or blocks enough, and right after rows with header rows among them
// (which stay read). The reader asks it while reading the blocks.
class SegmentPlanner
{
public:
    /// Notes the next row: the greatest row span its cells ask for (0 for none), whether it is a
    /// header row and how many blocks it holds; returns true when the segment ends after it.
    bool addRow(int span, bool header, int blocks);
    /// Returns the number of rows of the segment so far.
    int rows() const { return m_rows; }
    /// Returns the number of blocks of the segment so far.
    int blocks() const { return m_blocks; }
    /// Returns true when the segment holds a header row and stays read.
    bool isKept() const { return m_header; }
    /// Begins the next segment.
    void startNext();
    /// Notes where the first segment begins (an offset in what the report keeps) and the reading's
    /// block budget there.
    void begin(qint64 at, BlockBudget const &budget);
    /// Hands the rows read since the segment began to the table, as a segment ending at end; lets
    /// go of their blocks in the reading's budget unless the segment stays read, and begins the
    /// next segment there.
    void handOver(Table &table, QList<TableRow> &rows, qint64 end, BlockBudget &reading);

private:
    int m_row = 0;
    int m_reach = -1;
    int m_rows = 0;
    int m_blocks = 0;
    bool m_header = false;
    qint64 m_begin = 0;
    BlockBudget m_budget;
};

} // namespace Kestrion
