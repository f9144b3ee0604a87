#pragma once

#include "MarkupCells.h"

#include <QString>
#include <QStringList>

// The values of the address table titled so, in order: the second paragraph
// of each labelled cell.
inline QStringList addressValues(const QString &page, const QString &title)
{
    const MarkupCells::Table table = MarkupCells::tableWith(page, title);
    if (table.isEmpty() || MarkupCells::texts(table.first()) != QStringList({title}))
        return {QStringLiteral("missing")};
    QStringList values;
    for (const MarkupCells::Row &row : table.mid(1)) {
        for (const MarkupCells::Cell &cell : row.cells)
            values.append(cell.text.section(QLatin1Char('\n'), 1));
    }
    return values;
}

// The marks of the activity row's check boxes, in order.
inline QStringList activityMarks(const QString &page)
{
    QStringList marks;
    for (const MarkupCells::Row &row : MarkupCells::tableWith(page, QString::fromUtf8("Działalność w zakresie:"))) {
        for (const MarkupCells::Cell &cell : row.cells) {
            for (const bool ticked : cell.checks)
                marks.append(ticked ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    return marks;
}
