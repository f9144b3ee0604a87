#pragma once

#include "MarkupCells.h"

#include <QString>
#include <QStringList>

// The texts of the cells of a page's tables (MarkupCells), for a test that
// asks whether the page prints a value in a cell, wherever the cell stands.
namespace CellTexts {

// The texts of every cell of the page's tables, in order.
inline QStringList all(const QString &markup)
{
    QStringList texts;
    for (const MarkupCells::Table &table : MarkupCells::tables(markup)) {
        for (const MarkupCells::Row &row : table)
            texts += MarkupCells::texts(row);
    }
    return texts;
}

// The lines of every cell of the page's tables, in order: a paragraph each.
inline QStringList lines(const QString &markup)
{
    QStringList found;
    for (const QString &text : all(markup))
        found += text.split(QLatin1Char('\n'));
    return found;
}

// Whether a cell of the page's tables holds the lines one after another,
// each a paragraph of its own.
inline bool hasLines(const QString &markup, const QStringList &lines)
{
    for (const QString &text : all(markup)) {
        const QStringList own = text.split(QLatin1Char('\n'));
        for (qsizetype at = 0; at + lines.size() <= own.size(); ++at) {
            if (own.mid(at, lines.size()) == lines)
                return true;
        }
    }
    return false;
}

} // namespace CellTexts
