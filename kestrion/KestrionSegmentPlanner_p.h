#pragma once

namespace Kestrion {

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

private:
    int m_row = 0;
    int m_reach = -1;
    int m_rows = 0;
    int m_blocks = 0;
    bool m_header = false;
};

} // namespace Kestrion
