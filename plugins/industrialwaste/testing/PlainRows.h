#pragma once

#include "CellTexts.h"
#include "MarkupCells.h"

#include <QString>
#include <QStringList>

// The rows of a table (head rows left out) whose cells are each one
// paragraph of text aligned as given, in order ("" for a paragraph without
// alignment), and nothing else: no attribute of the cell, none but the
// alignment of the paragraph. Each row as its cells' texts.
inline QList<QStringList> alignedCells(const MarkupCells::Table &table, const QStringList &alignments)
{
    const auto aligned = [](const MarkupCells::Cell &cell, const QString &alignment) {
        if (!cell.attributes.isEmpty() || cell.paragraphs != 1 || !cell.checks.isEmpty())
            return false;
        // A paragraph aligned left prints as one of no alignment: a typed
        // page's markup writes none for it.
        QMap<QString, QString> expected;
        if (!alignment.isEmpty() && alignment != QLatin1String("left"))
            expected.insert(QStringLiteral("align"), alignment);
        // The documents' type size written out is the size a paragraph of none prints in.
        QMap<QString, QString> written = cell.paragraphAttributes.first();
        if (written.value(QStringLiteral("font-size")) == QLatin1String("8"))
            written.remove(QStringLiteral("font-size"));
        if (written.value(QStringLiteral("align")) == QLatin1String("left"))
            written.remove(QStringLiteral("align"));
        return written == expected;
    };
    QList<QStringList> rows;
    for (const MarkupCells::Row &row : table) {
        if (row.head || row.cells.size() != alignments.size())
            continue;
        bool matches = true;
        for (int i = 0; matches && i < row.cells.size(); ++i)
            matches = aligned(row.cells.at(i), alignments.at(i));
        if (matches)
            rows.append(MarkupCells::texts(row));
    }
    return rows;
}

// Those rows of every table of a page's markup.
inline QList<QStringList> alignedCells(const QString &markup, const QStringList &alignments)
{
    QList<QStringList> rows;
    for (const MarkupCells::Table &table : MarkupCells::tables(markup))
        rows += alignedCells(table, alignments);
    return rows;
}

// Those rows, each as its cells' texts joined by "|".
inline QStringList alignedRows(const MarkupCells::Table &table, const QStringList &alignments)
{
    QStringList rows;
    for (const QStringList &row : alignedCells(table, alignments))
        rows.append(row.join(QLatin1Char('|')));
    return rows;
}

inline QStringList alignedRows(const QString &markup, const QStringList &alignments)
{
    QStringList rows;
    for (const QStringList &row : alignedCells(markup, alignments))
        rows.append(row.join(QLatin1Char('|')));
    return rows;
}

// The rows of plain cells (one paragraph of text, no attribute) with exactly
// the given number of cells, each as its cells' texts joined by "|".
inline QStringList plainRows(const MarkupCells::Table &table, int cells)
{
    return alignedRows(table, QStringList(QList<QString>(cells)));
}

// Those rows of every table of a page's markup.
inline QStringList plainRows(const QString &markup, int cells)
{
    return alignedRows(markup, QStringList(QList<QString>(cells)));
}

// The text after the label of the first cell of the page's tables that
// begins with it; empty for none.
inline QString labelledValue(const QString &markup, const QString &label)
{
    for (const MarkupCells::Table &table : MarkupCells::tables(markup)) {
        for (const MarkupCells::Row &row : table) {
            for (const MarkupCells::Cell &cell : row.cells) {
                if (cell.text.startsWith(label))
                    return cell.text.mid(label.size());
            }
        }
    }
    return QString();
}

// The part of the markup from the caption (or any marker) to the end of its
// table, "</table>" left out; empty when the caption is not there.
inline QString tableAfter(const QString &markup, const QString &caption)
{
    const qsizetype start = markup.indexOf(caption);
    if (start < 0)
        return QString();
    return markup.mid(start, markup.indexOf(QStringLiteral("</table>"), start) - start);
}
