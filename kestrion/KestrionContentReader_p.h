#pragma once

#include "kestrion_global.h"

#include "KestrionReadBounds_p.h"
#include "KestrionTableRow_p.h"

#include <QList>

#include <functional>
#include <memory>

namespace Kestrion {

class BlockCell;
class BlockInterface;
class ContentSource;
class ReportContent;
class Table;
class TableCell;

namespace ContentCodec {
class Cursor;
}

// A frame of a report as read, from markup or typed content: its kind, the
// content's spacing or the watermark's grid, turn and opacity (bounded),
// whether it holds anything at all, and its blocks, which the caller then
// owns.
struct KESTRION_AUTOTEST_EXPORT ReadFrame
{
    enum Kind { Content, Header, Footer, Watermark };
    Kind kind = Content;
    int spacing = 0;
    int rows = 1;
    int columns = 1;
    int rotation = 0;
    float opacity = 1;
    bool hasChildNodes = false;
    QList<BlockInterface *> blocks;
};

// Reads a report's typed content (ReportContent) into frames and blocks: the
// same blocks, cells and tables of the same looks the markup reader makes of
// the content's markup, made directly from the elements, without markup
// text. It keeps the content (shared with the caller's copy): the tables of
// the content keep their rows there, measure a segment at a time, let go of
// it and read it again where it is laid out or painted (ContentRows).
class KESTRION_AUTOTEST_EXPORT ContentReader
{
public:
    ContentReader();
    ~ContentReader();
    ContentReader(ContentReader const &) = delete;
    ContentReader &operator=(ContentReader const &) = delete;

    /// Reads the whole content: its frames in order, each with its blocks.
    QList<ReadFrame> read(ReportContent const &content);
    /// Makes the following reads ask carryOn after every segment of a table of the content whether
    /// to go on; where it says no, the read stops and gives nothing, incomplete. Empty for none.
    void setCarryOn(std::function<bool()> const &carryOn) { m_carryOn = carryOn; }
    /// Returns false when the last read met one of the bounds and left content out, or stopped.
    bool isComplete() const { return m_complete; }
    /// Returns true when the last read met content out of its order (a writer's call missing) and
    /// gave nothing for it; false for a read that stopped because carryOn said no.
    bool isUnreadable() const { return m_unreadable; }
    /// Returns the content of the last read as kept; null when nothing was read.
    std::shared_ptr<ContentSource> source() const { return m_source; }

    /// Reads again the rows between offsets begin and end of a table of the content, as the first
    /// reading read them: under the table's border and padding, with the block budget as it was
    /// before the rows.
    static QList<TableRow> readRows(std::shared_ptr<ContentSource> const &source, qint64 begin, qint64 end,
                                    double border, int padding, BlockBudget const &budget);
    /// Reads again the one cell between offsets begin and end, as the first reading read it when no
    /// bound was met; null when there is no cell.
    static TableCell *readCell(std::shared_ptr<ContentSource> const &source, qint64 begin, qint64 end,
                               double border, int padding);

private:
    // Reads blocks up to the end of their frame or cell, which it takes.
    QList<BlockInterface *> readBlocks(ContentCodec::Cursor &cursor, bool *hasChildNodes = nullptr);
    // Passes over one element whose operation was taken.
    void skipElement(ContentCodec::Cursor &cursor, quint8 op);
    bool readTable(ContentCodec::Cursor &cursor, Table **made);
    void readRow(ContentCodec::Cursor &cursor, TableRow &row, int &span, double border, int padding,
                 bool marked);
    BlockCell *readCellElement(ContentCodec::Cursor &cursor, double border, int padding, int &span);
    void startPart(std::shared_ptr<ContentSource> const &source, BlockBudget const &budget);
    void fail();

    std::shared_ptr<ContentSource> m_source;
    // Whether the tables of the content keep their rows in it (not when rows are read again).
    bool m_keepTables = true;
    bool m_inContent = false;
    int m_tableDepth = 0;
    BlockBudget m_budget;
    bool m_complete = true;
    bool m_failed = false;
    bool m_unreadable = false;
    std::function<bool()> m_carryOn;
};

} // namespace Kestrion
