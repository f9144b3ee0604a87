#include "KestrionSegmentPlanner_p.h"

#include "KestrionTable_p.h"

#include <QtGlobal>

namespace Kestrion {

namespace {
// Rows and blocks of a segment: a sheet's rows come from one or two of them.
constexpr int segmentRows = 64;
constexpr int segmentBlocks = 2048;
}

bool SegmentPlanner::addRow(int span, bool header, int blocks)
{
    // The last row that a cell read so far reaches.
    m_reach = int(qMin<qint64>(qMax<qint64>(m_reach, qint64(m_row) + span - 1), 0x7fffffff));
    ++m_rows;
    m_blocks += blocks;
    m_header = m_header || header;
    const bool ends = m_row >= m_reach && (m_header || m_rows >= segmentRows || m_blocks >= segmentBlocks);
    ++m_row;
    return ends;
}

void SegmentPlanner::begin(qint64 at, BlockBudget const &budget)
{
    m_begin = at;
    m_budget = budget;
}

void SegmentPlanner::handOver(Table &table, QList<TableRow> &rows, qint64 end, BlockBudget &reading)
{
    table.addSegment(rows, m_begin, end, m_budget, reading.full);
    if (!isKept())
        reading.held -= blocks();
    rows.clear();
    m_begin = end;
    m_budget = reading;
    startNext();
}

void SegmentPlanner::startNext()
{
    m_rows = 0;
    m_blocks = 0;
    m_header = false;
}

} // namespace Kestrion
