#pragma once

#include "MarkupCells.h"

#include <QString>
#include <QStringList>

// The data rows of a confirmation section ("Dział 1." or "Dział 2.") in a
// copy's markup, each as its cell texts joined by "|"; the head rows are
// left out.
inline QStringList confirmationRows(const QString &markup, const QString &heading)
{
    const qsizetype start = markup.indexOf(heading);
    if (start < 0)
        return {};
    QStringList rows;
    for (const MarkupCells::Row &row : MarkupCells::tables(markup.mid(start)).value(0)) {
        if (!row.head)
            rows.append(MarkupCells::texts(row).join(QLatin1Char('|')));
    }
    return rows;
}
