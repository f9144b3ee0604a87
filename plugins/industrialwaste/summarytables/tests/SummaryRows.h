#pragma once

#include "testing/PlainRows.h"

#include "MarkupCells.h"

#include <QString>
#include <QStringList>

// The rows of the summary tables in a page's markup, each as the texts of its
// cells of one paragraph joined by "|"; head rows, whose cells are all
// shaded, are left out.
inline QStringList summaryRows(const QString &markup)
{
    QStringList rows;
    for (const MarkupCells::Table &table : MarkupCells::tables(markup)) {
        for (const MarkupCells::Row &row : table) {
            QStringList texts;
            bool allShaded = true;
            for (const MarkupCells::Cell &cell : row.cells) {
                if (cell.paragraphs != 1)
                    continue;
                allShaded = allShaded && cell.shaded;
                texts.append(cell.text);
            }
            if (!texts.isEmpty() && !allShaded)
                rows.append(texts.join(QLatin1Char('|')));
        }
    }
    return rows;
}
