#pragma once

#include "MarkupCells.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The values of the address table titled so, in order: the second paragraph
// of each labelled cell.
inline QStringList addressValues(const QString &page, const QString &title)
{
    const qsizetype start = page.indexOf(QStringLiteral(">") + title + QStringLiteral("<"));
    const qsizetype end = page.indexOf(QStringLiteral("</table>"), start);
    if (start < 0 || end < 0)
        return {QStringLiteral("missing")};
    static const QRegularExpression value(QStringLiteral("<p>[^<]*</p><p>([^<]*)</p>"));
    QStringList values;
    for (auto match = value.globalMatch(page.mid(start, end - start)); match.hasNext();)
        values.append(match.next().captured(1));
    return values;
}

// The marks of the activity row's check boxes, in order.
inline QStringList activityMarks(const QString &page)
{
    static const QRegularExpression box(QStringLiteral("<check checked=\"(\\d)\"/>"));
    QStringList marks;
    for (auto match = box.globalMatch(page); match.hasNext();)
        marks.append(match.next().captured(1));
    return marks;
}

// The shape of a table's cells, a row a line: each cell's width ("w50"),
// spans ("c2", "r3"), shade, alignment and bold, the cells parted by " | ",
// a head row marked "head: ". With the cells' texts (MarkupCells::texts) it
// tells what a form prints without its markup.
inline QStringList cellShapes(const MarkupCells::Table &table)
{
    QStringList rows;
    for (const MarkupCells::Row &row : table) {
        QStringList cells;
        for (const MarkupCells::Cell &cell : row.cells) {
            QStringList shape;
            if (cell.width > 0)
                shape.append(QStringLiteral("w%1").arg(cell.width));
            if (cell.colSpan > 1)
                shape.append(QStringLiteral("c%1").arg(cell.colSpan));
            if (cell.rowSpan > 1)
                shape.append(QStringLiteral("r%1").arg(cell.rowSpan));
            if (cell.shaded)
                shape.append(QStringLiteral("shaded"));
            if (!cell.align.isEmpty())
                shape.append(cell.align);
            if (cell.bold)
                shape.append(QStringLiteral("bold"));
            cells.append(shape.join(QLatin1Char(' ')));
        }
        rows.append((row.head ? QStringLiteral("head: ") : QString()) + cells.join(QStringLiteral(" | ")));
    }
    return rows;
}

// The one table of the markup, which must hold no other.
inline MarkupCells::Table onlyTable(const QString &markup)
{
    const QList<MarkupCells::Table> tables = MarkupCells::tables(markup);
    return tables.size() == 1 ? tables.first() : MarkupCells::Table();
}
