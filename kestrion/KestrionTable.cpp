#include "KestrionTable.h"

#include "KestrionTableCell.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Kestrion {

namespace {
// More columns than any form has; a hostile colspan cannot make the grid huge.
constexpr int maxColumns = 256;
// As many pages as a report prints; rows beyond them are no longer divided.
constexpr int maxPieces = 10000;
}

Table::Table() = default;

Table::~Table()
{
    for (const TableRow &row : qAsConst(m_rows))
        qDeleteAll(row.cells);
}

void Table::setRows(QList<TableRow> const &rows)
{
    for (const TableRow &row : qAsConst(m_rows))
        qDeleteAll(row.cells);
    m_rows = rows;
    m_laidOut = false;
    m_rowCount = 0;
    resetPieces();
}

void Table::resetPieces()
{
    m_bands.clear();
    Piece all;
    all.entries.reserve(m_rowCount);
    for (int i = 0; i < m_rowCount; ++i)
        all.entries.append(Entry{i, -1});
    m_pieces = {all};
}

void Table::setSize(QSize const &available)
{
    m_pageHeight = available.height();
    if (!m_laidOut || available.width() != m_width) {
        m_width = available.width();
        layout();
        m_laidOut = true;
    }
    // A table split in one pagination and laid out again for another prints
    // all its rows: the pieces of the earlier split are forgotten.
    resetPieces();
}

QSize Table::size() const
{
    int height = 0;
    for (int rowHeight : m_rowHeights)
        height += rowHeight;
    return QSize(m_width, height);
}

TableCell *Table::cellAt(int row, int column, bool originOnly) const
{
    if (row < 0 || column < 0 || row >= m_rowCount || column >= m_columnCount)
        return nullptr;
    const int index = gridIndex(row, column);
    if (index < 0)
        return nullptr;
    if (originOnly && ((row > 0 && gridIndex(row - 1, column) == index)
                       || (column > 0 && gridIndex(row, column - 1) == index)))
        return nullptr;
    return m_placed.at(index).cell;
}

int Table::spanOf(int row) const
{
    int span = 0;
    if (row < m_rows.size()) {
        for (TableCell *cell : m_rows.at(row).cells)
            span = qMax(span, qBound(1, cell->rowSpan(), m_rowCount - row));
    }
    return span;
}

int Table::heightOf(int firstRow, int count) const
{
    int height = 0;
    for (int row = firstRow; row < firstRow + count && row < m_rowHeights.size(); ++row)
        height += m_rowHeights.at(row);
    return height;
}

QList<int> Table::headerRows() const
{
    QList<int> headers;
    for (int i = 0; i < m_rowCount && i < m_rows.size(); ++i) {
        if (!m_rows.at(i).header)
            continue;
        const int span = qMax(1, spanOf(i));
        for (int row = i; row < i + span && row < m_rowCount; ++row) {
            if (!headers.contains(row))
                headers.append(row);
        }
    }
    return headers;
}

void Table::buildGrid()
{
    m_grid.fill(-1, m_rowCount * m_columnCount);
    m_placed.clear();
    m_firstPlacedOfRow.fill(0, m_rowCount + 1);
    for (int j = 0; j < m_rowCount; ++j) {
        m_firstPlacedOfRow[j] = m_placed.size();
        const QList<TableCell *> &cells = m_rows.at(j).cells;
        for (int k = 0; k < cells.size(); ++k) {
            int column = k;
            while (column < m_columnCount && gridIndex(j, column) != -1)
                ++column;
            // A cell beyond the columns of the first row is not shown.
            if (column >= m_columnCount)
                continue;
            Placed placed;
            placed.cell = cells.at(k);
            placed.row = j;
            placed.column = column;
            placed.rowSpan = qBound(1, placed.cell->rowSpan(), m_rowCount - j);
            placed.columnSpan = qBound(1, placed.cell->columnSpan(), m_columnCount - column);
            const int index = m_placed.size();
            m_placed.append(placed);
            for (int m = 0; m < placed.rowSpan; ++m) {
                for (int a = 0; a < placed.columnSpan; ++a) {
                    int &position = m_grid[(j + m) * m_columnCount + column + a];
                    if (position == -1)
                        position = index;
                }
            }
        }
    }
    m_firstPlacedOfRow[m_rowCount] = m_placed.size();
}

void Table::layout()
{
    m_rowHeights.clear();
    m_headerRows.clear();
    m_rowTops.clear();
    m_columnWidths.clear();
    m_placed.clear();
    m_grid.clear();
    m_rowCount = 0;
    m_columnCount = 0;

    // Rows: a first cell spanning r rows stands for those r rows.
    qint64 rowCount = 0;
    for (qint64 i = 0; i < m_rows.size();) {
        const QList<TableCell *> &cells = m_rows.at(int(i)).cells;
        const qint64 span = cells.isEmpty() ? 1 : qMax(1, cells.first()->rowSpan());
        rowCount += span;
        i += span;
    }
    m_rowCount = int(qMin<qint64>(rowCount, m_rows.size()));
    if (m_rowCount == 0)
        return;
    qint64 columnCount = 0;
    for (TableCell *cell : m_rows.first().cells)
        columnCount += qMax(1, cell->columnSpan());
    m_columnCount = int(qMin<qint64>(columnCount, maxColumns));
    if (m_columnCount == 0)
        return;

    buildGrid();

    // Requested widths fix columns; requested heights are row minimums.
    QVector<bool> fixed(m_columnCount, false);
    QVector<int> fixedWidth(m_columnCount, 0);
    QVector<int> &minimumHeight = m_minimumHeights;
    minimumHeight.fill(0, m_rowCount);
    QVector<QSize> hints(m_placed.size());
    for (int i = 0; i < m_placed.size(); ++i) {
        const Placed &placed = m_placed.at(i);
        const QSize requested = placed.cell->requestedSize();
        if (requested.width() >= 0) {
            fixed[placed.column] = true;
            fixedWidth[placed.column] = int(std::ceil(double(m_width) * requested.width() / 100.0));
        }
        if (requested.height() != -1)
            minimumHeight[placed.row] = requested.height();
        hints[i] = placed.cell->sizeHint();
    }

    // The natural width: the widest row of cells at their natural widths.
    int naturalWidth = 0;
    QVector<int> rowSum(m_rowCount, 0);
    for (int i = 0; i < m_placed.size(); ++i) {
        const Placed &placed = m_placed.at(i);
        rowSum[placed.row] += fixed.at(placed.column) ? fixedWidth.at(placed.column) : hints.at(i).width();
        naturalWidth = qMax(naturalWidth, rowSum.at(placed.row));
    }

    QVector<float> columnSum(m_columnCount, 0.0f);
    QVector<float> columnMaximum(m_columnCount, 0.0f);
    for (int row = 0; row < m_rowCount; ++row) {
        for (int column = 0; column < m_columnCount; ++column) {
            const int index = gridIndex(row, column);
            if (index < 0 || fixed.at(column))
                continue;
            const float natural = hints.at(index).width();
            columnSum[column] += natural / m_placed.at(index).columnSpan;
            columnMaximum[column] = qMax(columnMaximum.at(column), natural);
        }
    }

    QVector<float> widths(m_columnCount);
    float sum = 0;
    for (int column = 0; column < m_columnCount; ++column) {
        if (fixed.at(column))
            widths[column] = fixedWidth.at(column);
        else if (m_width > naturalWidth)
            widths[column] = columnMaximum.at(column);
        else
            widths[column] = columnSum.at(column) / m_rowCount;
        sum += widths.at(column);
    }

    if (sum > m_width || naturalWidth > m_width) {
        float fixedTotal = 0;
        int firstFree = -1;
        for (int column = 0; column < m_columnCount; ++column) {
            if (fixed.at(column))
                fixedTotal += fixedWidth.at(column);
            else if (firstFree < 0)
                firstFree = column;
        }
        // Free columns of no width at all, or fixed columns wider than the
        // table, leave nothing to share out: the free columns get nothing.
        const float freeTotal = sum - fixedTotal;
        const float factor = freeTotal > 0 ? qMax(0.0f, (m_width - fixedTotal) / freeTotal) : 0.0f;
        int total = 0;
        for (int column = 0; column < m_columnCount; ++column) {
            if (!fixed.at(column))
                widths[column] *= factor;
            widths[column] = std::ceil(widths.at(column));
            total = int(total + widths.at(column));
        }
        if (total > m_width) {
            const int target = firstFree >= 0 ? firstFree : 0;
            widths[target] = qMax(0.0f, widths.at(target) - (total - m_width));
        }
    }
    m_columnWidths = QList<float>(widths.cbegin(), widths.cend());

    // First placement at the natural heights, to learn the heights the
    // content needs at the columns' widths.
    for (int i = 0; i < m_placed.size(); ++i) {
        Placed &placed = m_placed[i];
        int width = 0;
        for (int column = placed.column; column < placed.column + placed.columnSpan; ++column)
            width = int(width + widths.at(column));
        placed.rect = placed.cell->setGeometry(QRect(0, 0, width, hints.at(i).height()));
    }

    QVector<int> heights(m_rowCount, 0);
    for (const Placed &placed : qAsConst(m_placed)) {
        if (placed.rowSpan == 1)
            heights[placed.row] = qMax(heights.at(placed.row), placed.rect.height());
    }
    for (int row = 0; row < m_rowCount; ++row)
        heights[row] = qMax(heights.at(row), minimumHeight.at(row));

    // A cell spanning rows makes them tall enough for its content together.
    for (const Placed &placed : qAsConst(m_placed)) {
        if (placed.rowSpan == 1)
            continue;
        const int need = placed.rect.height();
        int total = 0;
        for (int row = placed.row; row < placed.row + placed.rowSpan; ++row)
            total += heights.at(row);
        if (need > total) {
            const int grow = int(std::ceil(double(need - total) / placed.rowSpan));
            for (int row = placed.row; row < placed.row + placed.rowSpan; ++row)
                heights[row] += grow;
        }
    }

    m_rowTops.fill(0, m_rowCount + 1);
    for (int row = 0; row < m_rowCount; ++row)
        m_rowTops[row + 1] = m_rowTops.at(row) + heights.at(row);
    QVector<int> columnLefts(m_columnCount + 1, 0);
    for (int column = 0; column < m_columnCount; ++column)
        columnLefts[column + 1] = int(columnLefts.at(column) + widths.at(column));

    // Final placement: each cell directly below and right of its neighbours.
    for (int row = 0; row < m_rowCount; ++row) {
        for (int i = m_firstPlacedOfRow.at(row); i < m_firstPlacedOfRow.at(row + 1); ++i) {
            Placed &placed = m_placed[i];
            const int c = placed.column;
            const int above = row > 0 ? gridIndex(row - 1, c) : -1;
            const int left = c > 0 ? gridIndex(row, c - 1) : -1;
            const int y = above >= 0 ? m_placed.at(above).rect.top() + m_placed.at(above).rect.height()
                                     : m_rowTops.at(row);
            const int x = left >= 0 ? m_placed.at(left).rect.left() + m_placed.at(left).rect.width()
                                    : columnLefts.at(c);
            const int height = m_rowTops.at(row + placed.rowSpan) - m_rowTops.at(row);
            const QRect rect(x, y, placed.rect.width(), height);
            placed.cell->setGeometry(rect);
            placed.rect = rect;
        }
        m_rowHeights.append(heights.at(row));
    }
    m_headerRows = headerRows();
}

QList<QSize> Table::split(int const &spaceLeft)
{
    m_pieces.clear();
    m_bands.clear();
    SplitState state;
    state.space = spaceLeft;
    state.isHeader.fill(false, m_rowCount);
    int headerHeight = 0;
    for (int row : qAsConst(m_headerRows)) {
        state.isHeader[row] = true;
        headerHeight += m_rowHeights.value(row);
    }
    // The room a continued piece has under the header rows.
    const int continued = m_pageHeight - headerHeight;

    for (int i = 0; i < m_rowCount; ++i) {
        // Every later piece paints the header rows at its top already.
        if (!m_pieces.isEmpty() && state.isHeader.at(i))
            continue;
        const int needed = heightOf(i, spanOf(i));
        if (state.space < needed) {
            // Rows that do not fit even under the header rows of a page of
            // their own are divided over pages rather than cut off.
            if (needed > continued && m_pieces.size() < maxPieces) {
                i = divide(i, state, headerHeight) - 1;
                continue;
            }
            startPiece(state, true, headerHeight);
            if (state.isHeader.at(i))
                continue;
        }
        state.current.entries.append(Entry{i, -1});
        state.space -= m_rowHeights.at(i);
    }
    m_pieces.append(state.current);

    QList<QSize> parts;
    for (int piece = 0; piece < m_pieces.size(); ++piece) {
        const Piece &each = m_pieces.at(piece);
        int height = piece > 0 && each.headers ? headerHeight : 0;
        for (const Entry &entry : each.entries)
            height += entry.row >= 0 ? m_rowHeights.at(entry.row) : m_bands.at(entry.band).part.height;
        parts.append(QSize(m_width, height));
    }
    return parts;
}

void Table::startPiece(SplitState &state, bool headers, int headerHeight)
{
    // Header rows without a body row under them go along with the body.
    const QVector<Entry> &entries = state.current.entries;
    const bool onlyHeaders = std::all_of(entries.cbegin(), entries.cend(), [&state](const Entry &entry) {
        return entry.row >= 0 && state.isHeader.at(entry.row);
    });
    if (onlyHeaders)
        state.current.entries.clear();
    m_pieces.append(state.current);
    state.current = Piece{headers, {}};
    state.space = headers ? m_pageHeight - headerHeight : m_pageHeight;
}

int Table::bandEnd(int first, int last) const
{
    // The rows that the cells of the band's rows span belong to it.
    int end = last + 1;
    for (int row = first; row < end && row < m_rowCount; ++row) {
        for (int i = m_firstPlacedOfRow.at(row); i < m_firstPlacedOfRow.at(row + 1); ++i)
            end = qMax(end, row + m_placed.at(i).rowSpan);
    }
    return qMin(end, m_rowCount);
}

int Table::divide(int row, SplitState &state, int headerHeight)
{
    // Rows whose cells span into this one go with it, as long as they
    // stand at the end of the piece being filled.
    int first = row;
    for (bool moved = true; moved;) {
        moved = false;
        for (int column = 0; column < m_columnCount; ++column) {
            const int index = gridIndex(first, column);
            if (index >= 0 && m_placed.at(index).row < first) {
                first = m_placed.at(index).row;
                moved = true;
            }
        }
    }
    QVector<Entry> &entries = state.current.entries;
    int kept = entries.size();
    for (int expected = row - 1; kept > 0 && expected >= first; --expected, --kept) {
        if (entries.at(kept - 1).row != expected)
            break;
    }
    first = kept < entries.size() ? entries.at(kept).row : row;
    for (int i = kept; i < entries.size(); ++i)
        state.space += m_rowHeights.at(entries.at(i).row);
    entries.resize(kept);

    const int end = bandEnd(first, row);
    // A divided row is as tall as its cells' content over the pages needs,
    // and at least as tall as asked.
    QVector<int> minimums;
    for (int r = first; r < end; ++r)
        minimums.append(qMax(0, m_minimumHeights.at(r)));
    QVector<TableBand::Cell> cells;
    for (int i = m_firstPlacedOfRow.at(first); i < m_firstPlacedOfRow.at(end); ++i) {
        const Placed &placed = m_placed.at(i);
        cells.append(TableBand::Cell{placed.cell, placed.row - first, placed.row + placed.rowSpan - 1 - first,
                                     placed.rect.left(), placed.rect.width()});
    }
    // Header rows that leave less than half a page are not repeated over
    // the parts of the divided rows: there would be hardly any room left.
    const bool headers = 2 * headerHeight <= m_pageHeight;
    const int pageSpace = headers ? m_pageHeight - headerHeight : m_pageHeight;
    const TableBand band(minimums, cells, state.space, pageSpace, maxPieces - m_pieces.size());
    const QVector<TableBand::Part> parts = band.parts();
    for (int k = 0; k < parts.size(); ++k) {
        // Nothing of the rows on the rest of this page: they begin on the next.
        if (k == 0 && parts.at(k).cells.isEmpty())
            continue;
        if (k > 0)
            startPiece(state, headers, headerHeight);
        state.current.entries.append(Entry{-1, int(m_bands.size())});
        m_bands.append(Band{first, end, parts.at(k)});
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
            if (entry.row >= 0) {
                rows.append(entry.row);
                continue;
            }
            const Band &band = m_bands.at(entry.band);
            for (int row = band.firstRow; row < band.endRow; ++row)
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
        if (entry.band >= 0)
            parts.append(m_bands.at(entry.band).part);
    }
    return parts;
}

void Table::paintRow(QPainter *painter, int row) const
{
    for (int i = m_firstPlacedOfRow.at(row); i < m_firstPlacedOfRow.at(row + 1); ++i)
        m_placed.at(i).cell->paint(painter);
}

void Table::paint(QPainter *painter, int const &part)
{
    if (m_rowCount == 0 || m_columnCount == 0)
        return;
    painter->save();
    const Piece piece = m_pieces.value(part);
    int y = 0;
    if (part > 0 && piece.headers) {
        for (int row : qAsConst(m_headerRows)) {
            paintRow(painter, row);
            y += m_rowHeights.at(row);
        }
    }
    // Whole rows paint at their places in the table, moved once for each run
    // of them; the parts of divided rows where the piece has got to.
    int shift = 0;
    bool run = false;
    for (const Entry &entry : piece.entries) {
        if (entry.row < 0 || !run) {
            const int wanted = entry.row >= 0 ? y - m_rowTops.at(entry.row) : y;
            if (wanted != shift) {
                painter->translate(0, wanted - shift);
                shift = wanted;
            }
            run = entry.row >= 0;
        }
        if (entry.row >= 0) {
            paintRow(painter, entry.row);
            y += m_rowHeights.at(entry.row);
            continue;
        }
        const TableBand::Part &band = m_bands.at(entry.band).part;
        for (const CellPart &cell : band.cells)
            cell.cell->paintPart(painter, cell);
        y += band.height;
    }
    painter->restore();
}

QList<int> Table::cuts() const
{
    // Between rows that no cell spans; a table in a cell repeats no header rows.
    QList<int> cuts;
    const int height = size().height();
    for (int row = 1; row < m_rowCount; ++row) {
        bool spanned = false;
        for (int column = 0; column < m_columnCount && !spanned; ++column) {
            const int index = gridIndex(row, column);
            spanned = index >= 0 && index == gridIndex(row - 1, column);
        }
        const int top = m_rowTops.at(row);
        if (!spanned && top > (cuts.isEmpty() ? 0 : cuts.last()) && top < height)
            cuts.append(top);
    }
    return cuts;
}

void Table::paintRange(QPainter *painter, int const &top, int const &height)
{
    if (m_rowCount == 0 || m_columnCount == 0)
        return;
    const QTransform origin = painter->worldTransform();
    painter->translate(0, -top);
    const bool toEnd = top + height >= size().height();
    for (int row = 0; row < m_rowCount; ++row) {
        const int rowTop = m_rowTops.at(row);
        if (rowTop >= top + height && !toEnd)
            break;
        if (rowTop >= top)
            paintRow(painter, row);
    }
    painter->setWorldTransform(origin);
}

} // namespace Kestrion
