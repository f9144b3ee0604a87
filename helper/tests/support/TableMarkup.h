#pragma once

#include "TableCell.h"

#include <QString>
#include <QVariantList>

#include <initializer_list>
#include <utility>

// Table markup written by hand, for the tests that give the renderer a page
// as markup or compare a typed page (PageContent) with the same page
// written as markup: the plain table, its end, rows, the row of plain cells
// and the head rows. A cell is written by MarkupWriting.
class TableMarkup
{
public:
    // "<table>", a table with the report's default frame, left open for rows.
    static QString tableOpen();
    // A table of attributes of its own ("border", "padding", "width", …),
    // each written in the order given:
    // tableOpen({{"border", "0"}, {"padding", "0"}}) is
    // "<table border=\"0\" padding=\"0\">".
    static QString tableOpen(std::initializer_list<std::pair<const char *, const char *>> attributes);
    // "</table>".
    static QString tableClose();
    // "<tr>…</tr>" round the cells' markup.
    static QString row(const QString &cells);
    // One row with a plain cell "<td><p>…</p></td>" per value, in order; each
    // value passes through Markup::escape and Document::valueText (nothing for null).
    static QString plainRow(const QVariantList &values);
    // The rows of a table's head marked as such: each row of the markup
    // (rows of a table inside a cell excepted) becomes a header row, which
    // the renderer repeats at the top of every sheet the table runs over.
    static QString headRows(const QString &rows);
};
