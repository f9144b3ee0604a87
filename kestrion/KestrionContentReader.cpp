/*
 * Turns encoded content into frames of blocks in one forward pass, going from frame to blocks,
 * table, row and cell, and from a cell back to blocks. The loop that meets an opcode takes it, so
 * the code handling an element starts at its fields and must take exactly those before the next
 * opcode is read. One block budget runs through the pass; elements beyond it are passed over and
 * the read counts as incomplete. A failure sets a flag that ends the loops, and read() then frees
 * what was built. Segments and single cells are read again by short-lived readers that start one
 * table deep.
 */
#include "KestrionContentReader_p.h"

#include "KestrionBlockCell_p.h"
#include "KestrionBlockLook_p.h"
#include "KestrionBreak_p.h"
#include "KestrionCheck_p.h"
#include "KestrionContentCodec_p.h"
#include "KestrionContentRows_p.h"
#include "KestrionContentSource_p.h"
#include "KestrionHTML_p.h"
#include "KestrionImage_p.h"
#include "KestrionLogging_p.h"
#include "KestrionMarkupValues_p.h"
#include "KestrionSegmentPlanner_p.h"
#include "KestrionTable_p.h"
#include "KestrionTest_p.h"
#include "KestrionText_p.h"

namespace Kestrion {

using ContentCodec::Cursor;

ContentReader::ContentReader() = default;

ContentReader::~ContentReader() = default;

// Only raises flags and returns: the loops stop at their next test of m_failed, so the callers
// still finish the element they are in. m_unreadable tells this apart from a stop asked for by
// carryOn, which sets m_failed alone.
void ContentReader::fail()
{
    // Content is only written by ContentWriter: elements out of their order
    // are a writer's call missing, and nothing of such content is shown.
    if (!m_failed)
        qCDebug(lcKestrion) << "typed content out of order";
    m_failed = true;
    m_unreadable = true;
}

// Everything an earlier read left is set back first, except carryOn, which stays until it is
// replaced. The budget is not renewed between frames, so what one frame uses counts against the
// next.
QList<ReadFrame> ContentReader::read(ReportContent const &content)
{
    m_source = std::make_shared<ContentSource>(content);
    m_keepTables = true;
    m_inContent = false;
    m_tableDepth = 0;
    m_budget = BlockBudget();
    m_complete = true;
    m_failed = false;
    m_unreadable = false;

    QList<ReadFrame> frames;
    Cursor cursor(m_source->bytes(), 0);
    while (!cursor.atEnd() && !m_failed) {
        if (cursor.byte() != ContentCodec::FrameBegin) {
            fail();
            break;
        }
        ReadFrame frame;
        switch (cursor.byte()) {
        case ContentCodec::ContentFrame:
            frame.kind = ReadFrame::Content;
            frame.spacing = MarkupValues::length(qint64(cursor.number()));
            break;
        case ContentCodec::HeaderFrame:
            frame.kind = ReadFrame::Header;
            break;
        case ContentCodec::FooterFrame:
            frame.kind = ReadFrame::Footer;
            break;
        default:
            frame.kind = ReadFrame::Watermark;
            frame.rows = qBound(1, cursor.count(), ReadBounds::maxWatermarkCells);
            frame.columns = qBound(1, cursor.count(), ReadBounds::maxWatermarkCells);
            // Clamped before it is narrowed to int, then reduced with its sign kept: 450 becomes
            // 90 and -450 becomes -90.
            frame.rotation = int(qBound(qint64(INT_MIN), cursor.signedNumber(), qint64(INT_MAX))) % 360;
            frame.opacity = float(MarkupValues::boundedReal(cursor.raw<float>(), 0, 1));
            break;
        }
        // Only the content keeps its tables' rows in the content.
        m_inContent = frame.kind == ReadFrame::Content;
        frame.blocks = readBlocks(cursor, &frame.hasChildNodes);
        m_inContent = false;
        // Appended even after a failure, so that the clean-up below also finds the blocks of the
        // frame that broke off.
        frames.append(frame);
    }
    if (m_failed) {
        for (const ReadFrame &frame : qAsConst(frames))
            qDeleteAll(frame.blocks);
        frames.clear();
        m_source.reset();
        m_complete = false;
    }
    return frames;
}

void ContentReader::startPart(std::shared_ptr<ContentSource> const &source, BlockBudget const &budget)
{
    // Rows or a cell of a table of the content, read again as its first
    // reading read them: one level into a table, keeping no table's rows.
    m_source = source;
    m_keepTables = false;
    m_tableDepth = 1;
    m_budget = budget;
}

// A reader of its own keeps the flags and the budget of the first reading untouched. Cell
// positions are not marked this time. The cells are not freed here, so they pass to the caller,
// also when a failure cuts the list short.
QList<TableRow> ContentReader::readRows(std::shared_ptr<ContentSource> const &source, qint64 begin, qint64 end,
                                        double border, int padding, BlockBudget const &budget)
{
    ContentReader reader;
    reader.startPart(source, budget);
    Cursor cursor(source->bytes(), begin, end);
    QList<TableRow> read;
    while (!cursor.atEnd() && !reader.m_failed && cursor.byte() == ContentCodec::RowBegin) {
        TableRow row;
        int span = 0;
        reader.readRow(cursor, row, span, border, padding, false);
        read.append(row);
    }
    return read;
}

// begin has to be the offset of a CellBegin byte, as readRow marks them; another byte there gives
// null. The budget starts afresh, since what the cells before this one used is not known here.
TableCell *ContentReader::readCell(std::shared_ptr<ContentSource> const &source, qint64 begin, qint64 end,
                                   double border, int padding)
{
    ContentReader reader;
    reader.startPart(source, BlockBudget());
    Cursor cursor(source->bytes(), begin, end);
    if (cursor.byte() != ContentCodec::CellBegin)
        return nullptr;
    int span = 0;
    return reader.readCellElement(cursor, border, padding, span);
}

// The blocks returned belong to the caller, after a failure too, when they are those made before
// it. Text works on the budget inside appendText; every other known element first needs room for
// one block from roomFor.
QList<BlockInterface *> ContentReader::readBlocks(Cursor &cursor, bool *hasChildNodes)
{
    QList<BlockInterface *> blocks;
    // Set once a bound was met: the rest of this level is passed over.
    bool full = false;
    while (!m_failed) {
        if (cursor.atEnd() || cursor.isBroken()) {
            fail();
            break;
        }
        const quint8 op = cursor.byte();
        if (op == ContentCodec::FrameEnd || op == ContentCodec::CellEnd)
            break;
        // Set before the budget is asked, so a frame whose elements were all left out still counts
        // as holding something.
        if (hasChildNodes)
            *hasChildNodes = true;
        if (full) {
            skipElement(cursor, op);
            continue;
        }
        // Text without room marks the read incomplete but does not set full, so the elements after
        // it are still tried.
        if (op == ContentCodec::Text) {
            const TextLook &look = m_source->textLook(cursor.count());
            if (!BlockLook::appendText(look, MarkupValues::printedText(cursor.text()), BlockLook::LiteralText,
                                       m_budget, blocks))
                m_complete = false;
            continue;
        }
        if (!ReadBounds::roomFor(m_budget, 1)) {
            m_complete = false;
            full = true;
            skipElement(cursor, op);
            continue;
        }
        bool made = true;
        BlockInterface *block = nullptr;
        switch (op) {
        case ContentCodec::Check: {
            auto *check = new Check;
            check->setBoxSize(MarkupValues::length(qint64(cursor.number())));
            check->setChecked(cursor.byte() != 0);
            block = check;
            break;
        }
        case ContentCodec::Break:
            block = new Break;
            break;
        // All fields are taken before the source is looked at, because the cursor has to reach the
        // next opcode either way. Without a source the image keeps the size and scale it was
        // constructed with.
        case ContentCodec::Image: {
            auto *image = new Image;
            const QString source = cursor.text();
            const qint64 width = cursor.signedNumber();
            const qint64 height = cursor.signedNumber();
            const float scale = cursor.raw<float>();
            if (!source.isEmpty()) {
                image->setSource(source);
                image->setWidth(MarkupValues::optionalLength(width, ReadBounds::maxLength));
                image->setHeight(MarkupValues::optionalLength(height, ReadBounds::maxLength));
                image->setScale(float(MarkupValues::boundedReal(scale, 0, 100)));
            }
            block = image;
            break;
        }
        case ContentCodec::TestBox: {
            auto *test = new Test;
            const QRgb rgba = cursor.raw<quint32>();
            const bool valid = cursor.byte() != 0;
            // ContentWriter stores 0 for an invalid colour, which alone would read as transparent
            // black; the flag byte after it turns that into white.
            test->setColor(valid ? MarkupValues::color(QColor::fromRgba(rgba)) : QColor(Qt::white));
            test->setHeight(MarkupValues::length(qint64(cursor.number())));
            block = test;
            break;
        }
        case ContentCodec::RichText: {
            auto *richText = new HTML;
            richText->setHtml(cursor.text());
            block = richText;
            break;
        }
        case ContentCodec::TableBegin: {
            Table *table = nullptr;
            made = readTable(cursor, &table);
            block = table;
            break;
        }
        default:
            made = false;
            fail();
            break;
        }
        if (block)
            blocks.append(block);
        // The place roomFor counted for this block is given back when no block came of it, as for
        // a table nested too deeply.
        if (!made) {
            m_budget.total -= 1;
            m_budget.held -= 1;
        }
    }
    return blocks;
}

// Takes the same fields in the same order as readBlocks does and ContentWriter writes them. A
// field added there has to be added here too, or the next opcode is read from the middle of an
// element. A table is passed over in one jump, its rows unread.
void ContentReader::skipElement(Cursor &cursor, quint8 op)
{
    switch (op) {
    case ContentCodec::Text:
        cursor.number();
        cursor.skipText();
        break;
    case ContentCodec::Check:
        cursor.number();
        cursor.byte();
        break;
    case ContentCodec::Break:
        break;
    case ContentCodec::Image:
        cursor.skipText();
        // Width and height are written as signed numbers; number() is enough here, since only
        // their bytes have to be passed.
        cursor.number();
        cursor.number();
        cursor.raw<float>();
        break;
    case ContentCodec::TestBox:
        cursor.raw<quint32>();
        cursor.byte();
        cursor.number();
        break;
    case ContentCodec::RichText:
        cursor.skipText();
        break;
    case ContentCodec::TableBegin: {
        cursor.raw<double>();
        cursor.number();
        // A table never ended still has the 0 that beginTable put here. That does not lie past the
        // cursor, so the read fails instead of jumping back.
        const qint64 end = cursor.raw<qint64>();
        cursor.raw<qint32>();
        // The table's start notes where it ends.
        if (end <= cursor.position())
            fail();
        else
            cursor.moveTo(end);
        break;
    }
    default:
        fail();
        break;
    }
}

// Returns false only for a table nested too deeply, which is passed over without being made. After
// a failure inside the rows the table is still handed back through made, so that it ends up among
// the blocks read() frees.
bool ContentReader::readTable(Cursor &cursor, Table **made)
{
    const double border =
        MarkupValues::boundedReal(cursor.raw<double>(), -ReadBounds::maxLength, ReadBounds::maxLength);
    const int padding = MarkupValues::length(qint64(cursor.number()));
    const qint64 tableEnd = cursor.raw<qint64>();
    cursor.raw<qint32>();
    if (m_tableDepth >= ReadBounds::maxTableNesting) {
        qCDebug(lcKestrion) << "tables nested too deeply";
        m_complete = false;
        if (tableEnd <= cursor.position())
            fail();
        else
            cursor.moveTo(tableEnd);
        return false;
    }
    // A table of the content keeps its rows in the content: it measures a
    // segment of them at a time and lets go of it.
    const bool kept = m_keepTables && m_inContent && m_tableDepth == 0;
    // Raised only once kept is worked out: a table inside a cell of this one then sees a depth of
    // 1 and holds its rows itself.
    ++m_tableDepth;
    auto *table = new Table;
    if (kept)
        table->setSegmentRows(new ContentRows(m_source, border, padding));

    QList<TableRow> rows;
    SegmentPlanner planner;
    qint64 end = cursor.position();
    // Offset and budget are noted together because ContentRows reads a segment again from both;
    // with another budget the bounds could cut the rows at other places.
    planner.begin(end, m_budget);
    // Ends the segment of the rows read; false where the reading is to stop.
    const auto endSegment = [&] {
        planner.handOver(*table, rows, end, m_budget);
        if (m_carryOn && !m_carryOn()) {
            qCDebug(lcKestrion) << "reading stopped";
            // Set without fail(), so that a stop is not taken for unreadable content.
            m_failed = true;
            return false;
        }
        return true;
    };
    while (!m_failed) {
        if (cursor.atEnd() || cursor.isBroken()) {
            fail();
            break;
        }
        const quint8 op = cursor.byte();
        if (op == ContentCodec::TableEnd)
            break;
        if (op != ContentCodec::RowBegin) {
            fail();
            break;
        }
        // The difference after the row is what the row itself added: 40 before and 46 after give
        // the planner 6.
        const qint64 held = m_budget.held;
        TableRow row;
        int span = 0;
        readRow(cursor, row, span, border, padding, kept);
        rows.append(row);
        if (!kept)
            continue;
        // Moved on only after a whole row, so a segment ends where the next row begins.
        end = cursor.position();
        if (planner.addRow(span, row.header, int(m_budget.held - held)) && !endSegment())
            break;
    }
    if (m_failed) {
        // Nothing of the content is shown: the rows not handed over go.
        for (const TableRow &row : qAsConst(rows))
            qDeleteAll(row.cells);
        rows.clear();
    } else if (kept && planner.rows() > 0) {
        // Hands over the rows left since the last segment ended. Should carryOn say no here,
        // m_failed is set and read() frees the table with the rest.
        endSegment();
    }
    if (!kept)
        table->setRows(rows);
    --m_tableDepth;
    *made = table;
    return true;
}

void ContentReader::readRow(Cursor &cursor, TableRow &row, int &span, double border, int padding, bool marked)
{
    const quint8 flags = cursor.byte();
    row.header = flags & ContentCodec::RowHeader;
    // The header flag wins where both are set.
    row.keepWithNext = !row.header && (flags & ContentCodec::RowKeepWithNext);
    // Where each cell stands, for a cell to be read again alone.
    if (marked)
        row.cellsBegin = cursor.position();
    while (!m_failed) {
        if (cursor.atEnd() || cursor.isBroken()) {
            fail();
            break;
        }
        const quint8 op = cursor.byte();
        if (op == ContentCodec::RowEnd)
            break;
        if (op != ContentCodec::CellBegin) {
            fail();
            break;
        }
        row.cells.append(readCellElement(cursor, border, padding, span));
        // The first cell begins at cellsBegin and each later one where the cell before it ended.
        // With cellsBegin 200 and ends 230 and 275, the second cell runs from 230 to 275.
        if (marked)
            row.cellEnds.append(cursor.position());
    }
}

// The caller has taken CellBegin, and readBlocks takes the CellEnd. The cell is returned after a
// failure as well, so its blocks have an owner.
BlockCell *ContentReader::readCellElement(Cursor &cursor, double border, int padding, int &span)
{
    const CellLook look = m_source->cellLook(cursor.count(), border, padding);
    // Keeps the largest row span met in the row: cells of 2, 1 and 3 give 3, which readTable
    // passes to the planner.
    span = qMax(span, look.rowSpan);
    BlockCell *cell = BlockLook::cell(look);
    cell->setBlocks(readBlocks(cursor));
    return cell;
}

} // namespace Kestrion
