#include "HeadRows.h"

#include "MarkupCells.h"

namespace {

// The first line of a cell's text, for naming it.
QString named(const MarkupCells::Cell &cell)
{
    return QLatin1Char('"') + cell.text.section(QLatin1Char('\n'), 0, 0).left(40) + QLatin1Char('"');
}

bool allShaded(const MarkupCells::Row &row)
{
    if (row.cells.isEmpty())
        return false;
    for (const MarkupCells::Cell &cell : row.cells) {
        if (!cell.shaded)
            return false;
    }
    return true;
}

// The rows at the top of a table that name its columns though none is
// marked: under at most a caption of one cell, a row of two or more
// captions (a paragraph each) that runs down into the rows below it or is
// bold throughout, over rows of values (as many cells, a paragraph at most
// each, not all bold): one such row at least under a head that runs down,
// two under a row of bold captions, and the row after the first of as many
// cells where there is one. The number of those rows; 0 for none.
int captionRows(const MarkupCells::Table &table)
{
    const int first = table.first().cells.size() == 1 ? 1 : 0;
    if (first >= table.size() || table.at(first).cells.size() < 2)
        return 0;
    bool bold = true;
    for (const MarkupCells::Cell &cell : table.at(first).cells) {
        if (cell.paragraphs != 1 || cell.text.trimmed().isEmpty())
            return 0;
        bold = bold && cell.bold;
    }
    int end = first + 1;
    for (int at = first; at < end && at < table.size(); ++at) {
        for (const MarkupCells::Cell &cell : table.at(at).cells)
            end = qMax(end, at + cell.rowSpan);
    }
    const bool runsDown = end > first + 1;
    const int values = runsDown ? 1 : 2;
    if ((!runsDown && !bold) || end + values > table.size())
        return 0;
    const QList<MarkupCells::Cell> &body = table.at(end).cells;
    if (body.size() < 2)
        return 0;
    // The row after the first of values too, where there is one: the items
    // of a form, each its label running down beside its lines, have rows of
    // fewer cells.
    for (int at = end + 1; at < qMin(int(table.size()), end + 2); ++at) {
        if (table.at(at).cells.size() != body.size())
            return 0;
    }
    bool bodyBold = true;
    for (const MarkupCells::Cell &cell : body) {
        if (cell.paragraphs > 1)
            return 0;
        bodyBold = bodyBold && cell.bold;
    }
    return bodyBold ? 0 : end;
}

// What is wrong with the table's head; empty for nothing.
QString fault(const MarkupCells::Table &table)
{
    int marked = 0;
    while (marked < table.size() && table.at(marked).head)
        ++marked;
    if (marked == table.size())
        return QString();
    const QString row = QStringLiteral("row %1 ").arg(marked + 1);

    for (int at = 0; at < marked; ++at) {
        for (const MarkupCells::Cell &cell : table.at(at).cells) {
            if (at + cell.rowSpan > marked)
                return row + QStringLiteral("lies under the head's cell %1, which runs down into it").arg(named(cell));
        }
    }

    bool captionsOnly = marked > 0;
    for (int at = 0; at < marked; ++at)
        captionsOnly = captionsOnly && table.at(at).cells.size() == 1;
    if (captionsOnly && marked + 2 < table.size()) {
        const MarkupCells::Row &columns = table.at(marked);
        bool oneCaptionEach = columns.cells.size() >= 2;
        for (const MarkupCells::Cell &cell : columns.cells)
            oneCaptionEach = oneCaptionEach && cell.paragraphs == 1;
        if (oneCaptionEach && table.at(marked + 1).cells.size() == columns.cells.size()
            && table.at(marked + 2).cells.size() == columns.cells.size())
            return row
                    + QStringLiteral("names the columns under the head's caption %1")
                              .arg(named(table.at(marked - 1).cells.first()));
    }

    if (marked == 0) {
        const int captions = captionRows(table);
        if (captions > 0)
            return QStringLiteral("rows 1 to %1 name the table's columns (%2, …) over rows of values")
                    .arg(captions)
                    .arg(named(table.at(table.first().cells.size() == 1 ? 1 : 0).cells.first()));
    }

    if (marked == 0 && table.first().cells.size() >= 3) {
        int shaded = 0;
        while (shaded < table.size() && allShaded(table.at(shaded)))
            ++shaded;
        if (shaded > 0 && shaded < table.size())
            return QStringLiteral("rows 1 to %1 are shaded column heads (%2, …) over the table's rows")
                    .arg(shaded)
                    .arg(named(table.first().cells.first()));
    }
    return QString();
}

} // namespace

QStringList HeadRows::unmarked(const QString &markup)
{
    QStringList found;
    const QList<MarkupCells::Table> tables = MarkupCells::tables(markup);
    for (int at = 0; at < tables.size(); ++at) {
        const QString reason = tables.at(at).isEmpty() ? QString() : fault(tables.at(at));
        if (!reason.isEmpty())
            found.append(QStringLiteral("table %1: %2").arg(at + 1).arg(reason));
    }
    return found;
}
