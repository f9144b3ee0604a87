#include "KestrionTable_p.h"

#include "KestrionTableCell_p.h"
#include "KestrionSegmentRows_p.h"
#include "KestrionTableSegment_p.h"

#include <QHash>
#include <QPainter>

#include <algorithm>

namespace Kestrion {

namespace {
// More columns than any form has; a hostile colspan cannot make the grid huge.
constexpr int maxColumns = 256;
// As many pages as a report prints; rows beyond them are no longer divided.
constexpr int maxPieces = 100000;
}

Table::Table()
{
    clearRows();
}

Table::~Table() = default;

void Table::clearRows()
{
    m_markup.reset();
    m_whole.reset();
    m_rowCount = 0;
    m_columnCount = 0;
    m_columnsCut = false;
    m_cellsComplete = true;
    m_rowFlags.clear();
    m_rowSpans.clear();
    m_minimumHeights.clear();
    m_cells.clear();
    m_firstCellOfRow = {0};
    m_columns.reset(0);
    m_laidOut = false;
    forgetLayout();
}

void Table::forgetLayout()
{
    m_columnWidths.clear();
    m_columnLefts.clear();
    m_headerRows.clear();
    m_isHeader.clear();
    m_rowHeights.clear();
    m_rowTops = {0};
    m_knownRows = 0;
}

void Table::takeColumns(TableRow const &first)
{
    // The columns of the first row, each cell as many as it spans.
    qint64 columns = 0;
    for (TableCell *cell : first.cells)
        columns += qMax(1, cell->columnSpan());
    m_columnCount = int(qMin<qint64>(columns, maxColumns));
    m_columnsCut = columns > maxColumns;
}

void Table::setRows(QList<TableRow> const &rows)
{
    clearRows();
    m_rowCount = int(rows.size());
    if (m_rowCount > 0)
        takeColumns(rows.first());
    m_whole = std::make_shared<TableSegment>(rows, 0, m_columnCount, m_rowCount);
    noteRows(*m_whole);
    resetPieces();
}

void Table::setSegmentRows(SegmentRows *rows)
{
    clearRows();
    m_markup.reset(rows);
    resetPieces();
}

void Table::addSegment(QList<TableRow> const &rows, qint64 begin, qint64 end, BlockBudget const &budget,
                       bool fullAtEnd)
{
    if (m_rowCount == 0 && !rows.isEmpty()) {
        takeColumns(rows.first());
        m_columns.reset(m_columnCount);
    }
    SegmentRows::Segment each;
    each.begin = begin;
    each.end = end;
    each.budget = budget;
    each.clean = !fullAtEnd;
    each.firstRow = m_rowCount;
    each.endRow = m_rowCount + int(rows.size());
    each.firstCell = int(m_cells.size());
    each.firstMeasure = int(m_markup->measures().size());
    const auto read = std::make_shared<TableSegment>(rows, each.firstRow, m_columnCount, each.endRow);
    m_rowCount = each.endRow;
    noteRows(*read);
    m_minimumHeights.resize(m_rowCount);
    measure(*read, true, begin);
    // Header rows are painted on every page: they stay read.
    for (const TableRow &row : rows) {
        if (row.header)
            each.kept = read;
    }
    m_markup->segments().append(each);
    resetPieces();
}

void Table::noteRows(TableSegment const &segment)
{
    for (int row = segment.firstRow(); row < segment.endRow(); ++row) {
        const TableRow &each = segment.rows().at(row - segment.firstRow());
        quint8 flags = each.header ? HeaderRow : 0;
        if (each.keepWithNext)
            flags |= KeepWithNext;
        int span = 0;
        if (!each.cells.isEmpty()) {
            flags |= HasCells;
            span = INT_MIN;
            for (TableCell *cell : each.cells)
                span = qMax(span, cell->rowSpan());
        }
        for (int column = 0; row > segment.firstRow() && column < m_columnCount; ++column) {
            const int index = segment.gridIndex(row, column);
            if (index >= 0 && index == segment.gridIndex(row - 1, column)) {
                flags |= SpannedFromAbove;
                break;
            }
        }
        m_rowFlags.append(flags);
        m_rowSpans.append(span);
    }
}

void Table::measure(TableSegment &segment, bool keptAsMarkup, qint64 markupBegin)
{
    // Requested widths fix columns; requested heights are row minimums.
    const QVector<TableSegment::Placed> &placed = segment.placed();
    const int firstCell = int(m_cells.size());
    for (const TableSegment::Placed &each : placed) {
        const QSize requested = each.cell->requestedSize();
        if (requested.width() >= 0)
            m_columns.fix(each.column, requested.width());
        if (requested.height() != -1)
            m_minimumHeights[each.row] = requested.height();
        const QSize hint = each.cell->sizeHint();
        m_columns.addLeast(each.column, each.cell->leastWidth(), each.columnSpan);
        CellMetrics metrics;
        metrics.width = hint.width();
        metrics.height = hint.height();
        metrics.rowSpan = each.rowSpan;
        metrics.column = quint8(each.column);
        metrics.columnSpanLess1 = quint8(each.columnSpan - 1);
        if (keptAsMarkup) {
            // What it takes to place the cell again without measuring it anew,
            // and where it stands, to read it alone.
            metrics.fit = each.cell->keepsHeightFrom();
            if (metrics.fit < INT_MAX)
                each.cell->saveMeasures(m_markup->measures());
            m_cellsComplete = m_cellsComplete && each.cell->isComplete();
            const TableRow &row = segment.rows().at(each.row - segment.firstRow());
            if (each.index < row.cellEnds.size()) {
                const qint64 begin = (each.index > 0 ? row.cellEnds.at(each.index - 1) : row.cellsBegin) - markupBegin;
                const qint64 end = row.cellEnds.at(each.index) - markupBegin;
                if (begin >= 0 && end <= INT_MAX) {
                    metrics.begin = int(begin);
                    metrics.end = int(end);
                }
            }
        }
        m_cells.append(metrics);
    }
    for (int row = segment.firstRow(); row < segment.endRow(); ++row) {
        m_firstCellOfRow.append(firstCell + segment.placedEnd(row));
        // The natural widths of the cells over every grid position they cover, row by row.
        for (int column = 0; column < m_columnCount; ++column) {
            const int index = segment.gridIndex(row, column);
            if (index >= 0)
                m_columns.add(column, m_cells.at(firstCell + index).width, placed.at(index).columnSpan);
        }
    }
}

void Table::setSize(QSize const &available)
{
    m_pageHeight = available.height();
    if (!m_laidOut || available.width() != m_width) {
        m_width = available.width();
        layout();
    }
    // A table split in one pagination and laid out again for another prints
    // all its rows: the pieces of the earlier split are forgotten.
    resetPieces();
}

void Table::resetPieces()
{
    m_bands.clear();
    Piece all;
    if (m_rowCount > 0)
        all.entries.append(Entry{0, m_rowCount, -1});
    m_pieces = {all};
}

QSize Table::size() const
{
    if (m_columnCount == 0)
        return QSize(m_width, 0);
    knowHeightsTo(m_rowCount - 1);
    return QSize(m_width, int(qMin<qint64>(m_rowTops.at(m_knownRows), INT_MAX)));
}

QList<int> Table::rowHeights() const
{
    knowHeightsTo(m_rowCount - 1);
    return m_rowHeights;
}

int Table::rowHeight(int row) const
{
    knowHeightsTo(row);
    return heightAt(row);
}

int Table::spanOf(int row) const
{
    if (!(m_rowFlags.at(row) & HasCells))
        return 0;
    return qMax(1, qMin(m_rowSpans.at(row), m_rowCount - row));
}

int Table::heightOf(int firstRow, int count) const
{
    int height = 0;
    for (int row = firstRow; row < firstRow + count && row < m_rowHeights.size(); ++row)
        height += m_rowHeights.at(row);
    return height;
}

bool Table::columnsFixed() const
{
    if (!m_markup)
        return false;
    for (int column = 0; column < m_columnCount; ++column) {
        if (!m_columns.isFixed(column))
            return false;
    }
    return m_columnCount > 0;
}

QList<int> Table::headerRows() const
{
    QList<int> headers;
    QVector<bool> isHeader(m_rowCount, false);
    for (int i = 0; i < m_rowCount; ++i) {
        if (!(m_rowFlags.at(i) & HeaderRow))
            continue;
        const int span = qMax(1, spanOf(i));
        for (int row = i; row < i + span && row < m_rowCount; ++row) {
            if (!isHeader.at(row)) {
                isHeader[row] = true;
                headers.append(row);
            }
        }
    }
    return headers;
}

int Table::leastWidth() const
{
    return m_columns.leastTotal();
}

int Table::cellWidth(int cell) const
{
    const CellMetrics &metrics = m_cells.at(cell);
    int width = 0;
    for (int column = metrics.column; column <= metrics.column + metrics.columnSpanLess1; ++column)
        width = int(width + m_columnWidths.at(column));
    return width;
}

void Table::layout()
{
    ++m_layoutStamp;
    m_laidOut = true;
    forgetLayout();
    if (m_rowCount == 0 || m_columnCount == 0)
        return;

    // A table held whole is measured at every layout, as its cells may have changed.
    if (!m_markup) {
        m_cells.clear();
        m_firstCellOfRow = {0};
        m_columns.reset(m_columnCount);
        m_minimumHeights.fill(0, m_rowCount);
        measure(*m_whole, false);
        m_cellsComplete = std::all_of(m_whole->placed().cbegin(), m_whole->placed().cend(),
                                      [](const TableSegment::Placed &each) { return each.cell->isComplete(); });
    }

    // The natural width: the widest row of cells at their natural widths.
    int naturalWidth = 0;
    for (int row = 0; row < m_rowCount; ++row) {
        int sum = 0;
        for (int cell = m_firstCellOfRow.at(row); cell < m_firstCellOfRow.at(row + 1); ++cell) {
            const CellMetrics &metrics = m_cells.at(cell);
            sum += m_columns.isFixed(metrics.column) ? m_columns.fixedWidth(metrics.column, m_width) : metrics.width;
            naturalWidth = qMax(naturalWidth, sum);
        }
    }
    const QVector<float> widths = m_columns.widths(m_width, naturalWidth, m_rowCount);
    m_columnWidths = QList<float>(widths.cbegin(), widths.cend());
    m_columnLefts.fill(0, m_columnCount + 1);
    for (int column = 0; column < m_columnCount; ++column)
        m_columnLefts[column + 1] = int(m_columnLefts.at(column) + widths.at(column));

    m_rowHeights.fill(0, m_rowCount);
    m_rowTops.fill(0, m_rowCount + 1);
    m_headerRows = headerRows();
    m_isHeader.fill(false, m_rowCount);
    for (int row : qAsConst(m_headerRows))
        m_isHeader[row] = true;
    // A table held whole places every cell now; one kept as markup learns
    // the heights of its rows as they are asked for.
    if (!m_markup)
        laidOutSegment(0);
}

int Table::segmentOf(int row) const
{
    if (!m_markup)
        return 0;
    const QVector<SegmentRows::Segment> &segments = m_markup->segments();
    const auto after = std::upper_bound(segments.cbegin(), segments.cend(), row,
                                        [](int each, const SegmentRows::Segment &segment) {
                                            return each < segment.firstRow;
                                        });
    return int(after - segments.cbegin()) - 1;
}

qint64 Table::segmentTop(int index) const
{
    return m_markup ? m_rowTops.at(m_markup->segments().at(index).firstRow) : 0;
}

void Table::knowHeightsTo(int row) const
{
    if (!m_laidOut || m_columnCount == 0)
        return;
    while (m_knownRows <= row && m_knownRows < m_rowCount)
        knowSegmentHeights(segmentOf(m_knownRows));
}

void Table::knowSegmentHeights(int index) const
{
    const int first = m_markup ? m_markup->segments().at(index).firstRow : 0;
    const int end = m_markup ? m_markup->segments().at(index).endRow : m_rowCount;
    const int firstCell = m_firstCellOfRow.at(first);
    const int endCell = m_firstCellOfRow.at(end);

    // First placement at the natural heights, to learn the heights the
    // content needs at the columns' widths. A cell kept as markup that
    // keeps its natural height at its width needs no layout to know it; the
    // others are read again, alone where they are few, else with their
    // segment, which its sheets will then paint.
    std::shared_ptr<TableSegment> read;
    bool alone = false;
    if (m_markup) {
        read = m_markup->segments().at(index).kept;
        if (!read)
            read = m_markup->cached(index);
        if (!read) {
            int own = 0;
            bool known = m_markup->segments().at(index).clean;
            for (int cell = firstCell; cell < endCell; ++cell) {
                if (cellWidth(cell) < m_cells.at(cell).fit) {
                    ++own;
                    known = known && m_cells.at(cell).begin >= 0;
                }
            }
            alone = known && 4 * own <= endCell - firstCell;
        }
    }
    QVector<int> cellRows;
    QVector<int> rowSpans;
    QVector<int> needs;
    cellRows.reserve(endCell - firstCell);
    rowSpans.reserve(endCell - firstCell);
    needs.reserve(endCell - firstCell);
    for (int row = first; row < end; ++row) {
        for (int cell = m_firstCellOfRow.at(row); cell < m_firstCellOfRow.at(row + 1); ++cell) {
            const CellMetrics &metrics = m_cells.at(cell);
            const int width = cellWidth(cell);
            int need = metrics.height;
            if (!m_markup || width < metrics.fit) {
                if (alone) {
                    need = ownHeight(index, cell, width);
                } else {
                    if (!read)
                        read = segment(index);
                    TableSegment::Placed &placed = read->placed()[cell - firstCell];
                    placed.rect = placed.cell->setGeometry(QRect(0, 0, width, metrics.height));
                    read->placedFirst(m_layoutStamp)[cell - firstCell] = true;
                    need = placed.rect.height();
                }
            }
            cellRows.append(row - first);
            rowSpans.append(metrics.rowSpan);
            needs.append(need);
        }
    }
    const QVector<int> heights = TableSegment::rowHeights(end - first, cellRows, rowSpans, needs,
                                                          m_minimumHeights.mid(first, end - first));
    for (int row = first; row < end; ++row) {
        m_rowHeights[row] = heights.at(row - first);
        m_rowTops[row + 1] = m_rowTops.at(row) + heights.at(row - first);
    }
    m_knownRows = end;
}

int Table::ownHeight(int index, int cell, int width) const
{
    // The cell read alone is laid out as it is in its segment: measured
    // unbounded first where its blocks need it, then placed.
    const CellMetrics &metrics = m_cells.at(cell);
    const std::unique_ptr<TableCell> read(m_markup->readCell(index, metrics.begin, metrics.end));
    if (!read)
        return metrics.height;
    if (metrics.fit == INT_MAX)
        read->sizeHint();
    return read->setGeometry(QRect(0, 0, width, metrics.height)).height();
}

std::shared_ptr<TableSegment> Table::segment(int index) const
{
    if (!m_markup)
        return m_whole;
    const SegmentRows::Segment &each = m_markup->segments().at(index);
    if (each.kept)
        return each.kept;
    std::shared_ptr<TableSegment> read = m_markup->cached(index);
    if (read)
        return read;
    read = std::make_shared<TableSegment>(m_markup->readRows(index), each.firstRow, m_columnCount, m_rowCount);
    // The cells take back what their first reading measured; a cell that
    // cannot is measured again, as it was then.
    const QVector<int> &measures = m_markup->measures();
    int measure = each.firstMeasure;
    const QVector<TableSegment::Placed> &placed = read->placed();
    for (int i = 0; i < placed.size(); ++i) {
        if (m_cells.at(each.firstCell + i).fit < INT_MAX)
            measure += placed.at(i).cell->restoreMeasures(measures.constData() + measure, int(measures.size()) - measure);
        else
            placed.at(i).cell->sizeHint();
    }
    m_markup->cache(index, read);
    return read;
}

std::shared_ptr<TableSegment> Table::laidOutSegment(int index) const
{
    std::shared_ptr<TableSegment> read = segment(index);
    if (read->layoutStamp() == m_layoutStamp)
        return read;
    const int first = read->firstRow();
    const int end = read->endRow();
    knowHeightsTo(end - 1);
    // Every cell has its first placement before it takes its place, as
    // when the whole table is laid out at once.
    QVector<bool> &placedFirst = read->placedFirst(m_layoutStamp);
    const int firstCell = m_firstCellOfRow.at(first);
    QVector<TableSegment::Placed> &placed = read->placed();
    for (int i = 0; i < placed.size(); ++i) {
        if (placedFirst.at(i))
            continue;
        const int cell = firstCell + i;
        placed[i].rect = placed.at(i).cell->setGeometry(QRect(0, 0, cellWidth(cell), m_cells.at(cell).height));
        placedFirst[i] = true;
    }
    // Placed in the segment's own coordinates, from the top of its first row.
    QVector<int> tops(end - first + 1);
    for (int row = first; row <= end; ++row)
        tops[row - first] = int(m_rowTops.at(row) - m_rowTops.at(first));
    read->place(tops, m_columnLefts);
    read->setLayoutStamp(m_layoutStamp);
    return read;
}

QList<QSize> Table::split(int const &spaceLeft)
{
    QList<QSize> pieces;
    splitInto(spaceLeft, [&pieces](QSize const &piece) {
        pieces.append(piece);
        return true;
    });
    return pieces;
}

bool Table::placedByPieces() const
{
    return true;
}

void Table::splitInto(int const &spaceLeft, PieceSink const &sink)
{
    m_pieces.clear();
    m_bands.clear();
    m_piecesCut = false;
    SplitState state;
    state.space = spaceLeft;
    state.sink = &sink;
    int headerHeight = 0;
    for (int row : qAsConst(m_headerRows)) {
        knowHeightsTo(row);
        headerHeight += heightAt(row);
    }
    m_headerHeight = headerHeight;
    // The room a continued piece has under the header rows.
    const int continued = m_pageHeight - headerHeight;

    for (int i = 0; i < m_rowCount && !state.stopped; ++i) {
        // Every later piece paints the header rows at its top already (but one that begins
        // with a title over them, which holds them in their place).
        if (!m_pieces.isEmpty() && state.current.headers && m_isHeader.value(i))
            continue;
        const int span = spanOf(i);
        knowHeightsTo(qMax(i, i + span - 1));
        const int needed = heightOf(i, span);
        if (state.space < needed) {
            // Rows that do not fit even under the header rows of a page of
            // their own are divided over pages rather than cut off.
            if (needed > continued && m_pieces.size() < maxPieces) {
                i = divide(i, state, headerHeight) - 1;
                continue;
            }
            if (needed > continued)
                m_piecesCut = true;
            const Carry carry = carryBefore(state, i, true, headerHeight);
            startPiece(state, true, headerHeight, carry.from < i && carry.space >= needed ? &carry : nullptr);
            if (m_isHeader.value(i) && state.current.headers)
                continue;
        }
        QVector<Entry> &entries = state.current.entries;
        if (!entries.isEmpty() && entries.last().band < 0 && entries.last().end == i)
            ++entries.last().end;
        else
            entries.append(Entry{i, i + 1, -1});
        state.space -= heightAt(i);
    }
    if (!state.stopped)
        pushPiece(state);
}

int Table::pieceHeight(int piece) const
{
    const Piece &each = m_pieces.at(piece);
    int height = piece > 0 && each.headers ? m_headerHeight : 0;
    for (const Entry &entry : each.entries)
        height += entry.band < 0 ? heightOf(entry.row, entry.end - entry.row) : m_bands.at(entry.band).part.height;
    return height;
}

void Table::pushPiece(SplitState &state)
{
    m_pieces.append(state.current);
    if (!(*state.sink)(QSize(m_width, pieceHeight(int(m_pieces.size()) - 1))))
        state.stopped = true;
}

bool Table::dividesBefore(int row) const
{
    return row <= 0 || row >= m_rowCount || !(m_rowFlags.at(row) & SpannedFromAbove);
}

bool Table::keepsWithNext(int row) const
{
    // A group's band, a row of the head, and a row above the head (a title over the
    // columns' heads) stand on the page of the row after them.
    return (m_rowFlags.at(row) & KeepWithNext) || m_isHeader.value(row)
            || (!m_headerRows.isEmpty() && row < m_headerRows.first());
}

Table::Carry Table::carryBefore(SplitState const &state, int next, bool headers, int headerHeight) const
{
    Carry carry{next, next, headers, 0};
    const QVector<Entry> &entries = state.current.entries;
    if (next <= 0 || entries.isEmpty() || entries.last().band >= 0 || entries.last().end != next)
        return carry;
    // The rows that keep with the row after them, back to where a piece may begin.
    int from = next;
    for (int row = next - 1; row >= entries.last().row && keepsWithNext(row); --row) {
        if (dividesBefore(row))
            from = row;
    }
    // The head goes whole, with every row above it, or stays.
    if (from > 0) {
        for (int row = from; row < next; ++row) {
            if (m_isHeader.value(row))
                from = row + 1;
        }
    }
    bool heads = false;
    bool others = false;
    for (int row = from; row < next; ++row)
        (m_isHeader.value(row) ? heads : others) = true;
    // The head alone goes as ever: the next piece repeats it.
    if (!others)
        return carry;
    // A title over the head takes the head with it, or goes before it: the next piece
    // repeats nothing.
    carry.from = from;
    carry.headers = headers && !heads && !m_isHeader.value(next);
    carry.space = (carry.headers ? m_pageHeight - headerHeight : m_pageHeight) - heightOf(from, next - from);
    return carry;
}

void Table::startPiece(SplitState &state, bool headers, int headerHeight, Carry const *carry)
{
    if (carry) {
        // The rows that keep with the next one begin the next piece with it.
        QVector<Entry> &entries = state.current.entries;
        entries.last().end = carry->from;
        if (entries.last().end == entries.last().row)
            entries.removeLast();
        pushPiece(state);
        state.current = Piece{carry->headers, {Entry{carry->from, carry->next, -1}}};
        state.space = carry->space;
        return;
    }
    // Header rows without a body row under them go along with the body.
    const QVector<Entry> &entries = state.current.entries;
    const bool onlyHeaders = std::all_of(entries.cbegin(), entries.cend(), [this](const Entry &entry) {
        if (entry.band >= 0)
            return false;
        for (int row = entry.row; row < entry.end; ++row) {
            if (!m_isHeader.value(row))
                return false;
        }
        return true;
    });
    if (onlyHeaders)
        state.current.entries.clear();
    pushPiece(state);
    state.current = Piece{headers, {}};
    state.space = headers ? m_pageHeight - headerHeight : m_pageHeight;
}

int Table::bandEnd(TableSegment const &segment, int first, int last) const
{
    // The rows that the cells of the band's rows span belong to it.
    int end = last + 1;
    for (int row = first; row < end && row < m_rowCount; ++row) {
        for (int i = segment.placedBegin(row); i < segment.placedEnd(row); ++i)
            end = qMax(end, row + segment.placed().at(i).rowSpan);
    }
    return qMin(end, m_rowCount);
}

int Table::divide(int row, SplitState &state, int headerHeight)
{
    const std::shared_ptr<TableSegment> read = laidOutSegment(segmentOf(row));
    const QVector<TableSegment::Placed> &placed = read->placed();
    // Rows whose cells span into this one go with it, as long as they
    // stand at the end of the piece being filled.
    int first = row;
    for (bool moved = true; moved;) {
        moved = false;
        for (int column = 0; column < m_columnCount; ++column) {
            const int index = read->gridIndex(first, column);
            if (index >= 0 && placed.at(index).row < first) {
                first = placed.at(index).row;
                moved = true;
            }
        }
    }
    QVector<Entry> &entries = state.current.entries;
    int kept = row;
    if (!entries.isEmpty() && entries.last().band < 0 && entries.last().end == row && first < row) {
        Entry &last = entries.last();
        kept = qMax(last.row, first);
        for (int each = kept; each < row; ++each)
            state.space += heightAt(each);
        last.end = kept;
        if (last.end == last.row)
            entries.removeLast();
    }
    first = kept;

    const int end = bandEnd(*read, first, row);
    // A divided row is as tall as its cells' content over the pages needs,
    // and at least as tall as asked.
    QVector<int> minimums;
    for (int r = first; r < end; ++r)
        minimums.append(qMax(0, m_minimumHeights.at(r)));
    QVector<TableBand::Cell> cells;
    QHash<TableCell *, int> indexOf;
    for (int i = read->placedBegin(first); i < read->placedEnd(end - 1); ++i) {
        const TableSegment::Placed &each = placed.at(i);
        cells.append(TableBand::Cell{each.cell, each.row - first, each.row + each.rowSpan - 1 - first,
                                     each.rect.left(), each.rect.width()});
        indexOf.insert(each.cell, i);
    }
    // Header rows that leave less than half a page are not repeated over
    // the parts of the divided rows: there would be hardly any room left.
    const bool headers = 2 * headerHeight <= m_pageHeight;
    const int pageSpace = headers ? m_pageHeight - headerHeight : m_pageHeight;
    TableBand band(minimums, cells, state.space, pageSpace, maxPieces - int(m_pieces.size()));
    // Rows that begin on the next piece take the rows that keep with them along, where they
    // begin under them there.
    if (band.parts().value(0).cells.isEmpty()) {
        const Carry carry = carryBefore(state, first, headers, headerHeight);
        if (carry.from < first && carry.space > 0) {
            const TableBand moved(minimums, cells, carry.space, pageSpace, maxPieces - int(m_pieces.size()) - 1);
            if (!moved.parts().value(0).cells.isEmpty()) {
                startPiece(state, headers, headerHeight, &carry);
                band = moved;
            }
        }
    }
    if (!band.isComplete())
        m_piecesCut = true;
    const QVector<TableBand::Part> parts = band.parts();
    for (int k = 0; k < parts.size() && !state.stopped; ++k) {
        // Nothing of the rows on the rest of this page: they begin on the next.
        if (k == 0 && parts.at(k).cells.isEmpty())
            continue;
        if (k > 0) {
            startPiece(state, headers, headerHeight);
            if (state.stopped)
                break;
        }
        // The cells are kept by their place in the segment, which may be read again.
        Band stored{first, end, parts.at(k), {}};
        for (CellPart &cell : stored.part.cells) {
            stored.cells.append(indexOf.value(cell.cell));
            cell.cell = nullptr;
        }
        state.current.entries.append(Entry{-1, -1, int(m_bands.size())});
        m_bands.append(stored);
        state.space -= parts.at(k).height;
    }
    return end;
}

QMap<int, QList<int>> Table::rowGroups() const
{
    QMap<int, QList<int>> groups;
    for (int piece = 0; piece < m_pieces.size(); ++piece) {
        QList<int> rows;
        for (const Entry &entry : m_pieces.at(piece).entries) {
            const int first = entry.band < 0 ? entry.row : m_bands.at(entry.band).firstRow;
            const int end = entry.band < 0 ? entry.end : m_bands.at(entry.band).endRow;
            for (int row = first; row < end; ++row)
                rows.append(row);
        }
        groups.insert(piece, rows);
    }
    return groups;
}

QList<TableBand::Part> Table::dividedParts(int piece) const
{
    QList<TableBand::Part> parts;
    for (const Entry &entry : m_pieces.value(piece).entries) {
        if (entry.band < 0)
            continue;
        const Band &band = m_bands.at(entry.band);
        const std::shared_ptr<TableSegment> read = segment(segmentOf(band.firstRow));
        TableBand::Part part = band.part;
        for (int i = 0; i < part.cells.size(); ++i)
            part.cells[i].cell = read->placed().at(band.cells.at(i)).cell;
        parts.append(part);
    }
    return parts;
}

void Table::paint(QPainter *painter, int const &part)
{
    if (m_rowCount == 0 || m_columnCount == 0)
        return;
    painter->save();
    // The translation given so far; a segment's cells stand in its own
    // coordinates, from the top of its first row.
    qint64 applied = 0;
    const auto moveTo = [painter, &applied](qint64 wanted) {
        if (wanted != applied) {
            painter->translate(0, qreal(wanted - applied));
            applied = wanted;
        }
    };
    int index = -1;
    std::shared_ptr<TableSegment> read;
    const auto segmentFor = [this, &index, &read](int row) {
        const int wanted = segmentOf(row);
        if (wanted != index || !read) {
            index = wanted;
            read = laidOutSegment(index);
        }
        return read.get();
    };

    const Piece piece = m_pieces.value(part);
    int y = 0;
    if (part > 0 && piece.headers) {
        // Each header row at the top of the piece, under the ones before it, wherever it
        // stands in the table (under a title, say).
        for (int row : qAsConst(m_headerRows)) {
            TableSegment *rows = segmentFor(row);
            moveTo(y - m_rowTops.at(row) + segmentTop(index));
            rows->paintRow(painter, row);
            y += heightAt(row);
        }
    }
    // Whole rows paint at their places in the table, moved once for each run
    // of them; the parts of divided rows where the piece has got to.
    qint64 shift = 0;
    bool run = false;
    for (const Entry &entry : piece.entries) {
        if (entry.band >= 0 || !run) {
            knowHeightsTo(entry.row);
            shift = entry.band < 0 ? y - m_rowTops.at(entry.row) : y;
            run = entry.band < 0;
        }
        if (entry.band < 0) {
            for (int row = entry.row; row < entry.end; ++row) {
                TableSegment *rows = segmentFor(row);
                moveTo(shift + segmentTop(index));
                rows->paintRow(painter, row);
                y += heightAt(row);
            }
            continue;
        }
        const Band &band = m_bands.at(entry.band);
        TableSegment *rows = segmentFor(band.firstRow);
        moveTo(shift);
        for (int i = 0; i < band.part.cells.size(); ++i) {
            CellPart cell = band.part.cells.at(i);
            cell.cell = rows->placed().at(band.cells.at(i)).cell;
            cell.cell->paintPart(painter, cell);
        }
        y += band.part.height;
    }
    painter->restore();
}

QList<int> Table::cuts() const
{
    // Between rows that no cell spans, not after a row that keeps with the next; a table in a
    // cell repeats no header rows.
    QList<int> cuts;
    if (m_columnCount == 0)
        return cuts;
    const int height = size().height();
    for (int row = 1; row < m_rowCount; ++row) {
        const qint64 top = m_rowTops.at(row);
        if (!(m_rowFlags.at(row) & SpannedFromAbove) && !(m_rowFlags.at(row - 1) & KeepWithNext)
            && top > (cuts.isEmpty() ? 0 : cuts.last()) && top < height)
            cuts.append(int(top));
    }
    return cuts;
}

void Table::paintRange(QPainter *painter, int const &top, int const &height)
{
    if (m_rowCount == 0 || m_columnCount == 0)
        return;
    const QTransform origin = painter->worldTransform();
    painter->translate(0, -top);
    qint64 applied = -top;
    const bool toEnd = top + height >= size().height();
    for (int row = 0; row < m_rowCount; ++row) {
        const qint64 rowTop = m_rowTops.at(row);
        if (rowTop >= top + height && !toEnd)
            break;
        if (rowTop < top)
            continue;
        const int index = segmentOf(row);
        const qint64 wanted = segmentTop(index) - top;
        if (wanted != applied) {
            painter->translate(0, qreal(wanted - applied));
            applied = wanted;
        }
        laidOutSegment(index)->paintRow(painter, row);
    }
    painter->setWorldTransform(origin);
}

void Table::visitSegments(std::function<bool(TableSegment const &segment)> const &visitor) const
{
    const int count = m_markup ? int(m_markup->segments().size()) : (m_whole ? 1 : 0);
    for (int index = 0; index < count; ++index) {
        if (!visitor(*segment(index)))
            return;
    }
}

void Table::dropShaped()
{
    if (m_whole)
        m_whole->dropShaped();
    if (m_markup)
        m_markup->dropShaped();
}

bool Table::isComplete() const
{
    return !m_columnsCut && !m_piecesCut && m_cellsComplete;
}

} // namespace Kestrion
