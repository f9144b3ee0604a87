#pragma once

#include "helper_global.h"

#include "TableCell.h"

#include <QString>
#include <QVariantList>

#include <initializer_list>
#include <utility>

// Table markup that documents of every module share: the plain table, its
// end, rows, the row of plain cells and the head rows. A cell is a
// TableCell.
class HELPER_EXPORT TableMarkup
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
    // A row of the head, "<tr header='1'>…</tr>": repeated at the top of
    // every sheet the table runs over.
    static QString headRow(const QString &cells);
    // A group's band, "<tr keep-with-next='1'>…</tr>": the row that names
    // the rows under it (a day, a holder, a waste, a section of a form),
    // which the renderer keeps on the sheet of the row after it.
    static QString bandRow(const QString &cells);
    // A check box, "<check checked=\"1\"/>": ticked for 1, empty for 0.
    static QString checkBox(int checked);
    // A check box of the size in points, "<check size=\"20\" checked=\"1\"/>".
    static QString checkBox(int checked, int size);
    // One row with a plain cell "<td><p>…</p></td>" per value, in order; each
    // value passes through Markup::escape and Document::valueText (nothing for null).
    static QString plainRow(const QVariantList &values);
    // The rows of a table's head marked as such: each row of the markup
    // (rows of a table inside a cell excepted) becomes a header row, which
    // the renderer repeats at the top of every sheet the table runs over.
    static QString headRows(const QString &rows);
};
