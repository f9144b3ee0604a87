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
