#pragma once

#include "helper_global.h"

#include <QList>

class QModelIndex;
class QString;
class QTableView;

// How the columns of a record list share the list's width. A number, date,
// code or identifier column always keeps the width of its values (its
// caption wraps or is cut); a text column gives way: first down to the
// least width that shows the start of its text (the longest texts first),
// then, where the list is narrower still, down to a few letters. A text
// that begins with a code or an identifier (a waste's "010101 Odpady…")
// keeps that beginning whole at any width. Only a list too narrow even for
// that scrolls across; the page gives the list the room (ListFormSplitter)
// so that it does not. Widths are those the cells paint their text at, in
// whole pixels rounded up: a text a fraction of a pixel wider than its
// room is elided.
class HELPER_EXPORT ColumnSharing
{
public:
    // The width a text column keeps while the list has room for it, in pixels.
    static constexpr int LeastTextWidth = 70;

    // Whether the column holds numbers (aligned right), dates, codes or
    // identifiers, whose values must show whole.
    static bool keepsWidth(const QTableView *view, int column);
    // Whether a value is one a list shows whole: a date, a code or an
    // identifier (a NIP, a REGON, an account, postal or contract number, a
    // waste code): digits with their separators, a few letters before them
    // at most.
    static bool wholeValue(const QString &text);
    // The text of a cell as the list paints it.
    static QString shownText(const QTableView *view, const QModelIndex &index);
    // The code or identifier a text begins with, before the rest of its
    // words ("010101" of "010101 Odpady z wydobywania…"); empty for a text
    // that does not begin with one, and for a whole value.
    static QString leadingValue(const QString &text);
    // The room a cell's text loses to the cell's margins and the grid line.
    static int cellMargins(const QTableView *view);
    // The width the list's cells paint the text at, in whole pixels.
    static int textWidth(const QTableView *view, const QString &text);
    // The width the column's values need, without its caption.
    static int valuesWidth(const QTableView *view, int column);
    // The width the column is given while the list has room for it: its
    // values whole, or a text column's start.
    static int leastWidth(const QTableView *view, int column, int natural);
    // The narrowest the column is made: its values whole, or a text
    // column's first letters.
    static int narrowestWidth(const QTableView *view, int column, int natural);

    // Sets the width of every shown column from its natural width (values
    // and caption whole; one per model column, a missing one measured now)
    // so that the columns share the view's visible width.
    static void share(QTableView *view, const QList<int> &natural);

private:
    // What a column's values ask of its width, measured once for all the
    // widths one sharing needs: whether they show whole, and then their width.
    struct Measure
    {
        bool whole = false;
        int values = 0;
        // A text column's widest leading code with the ellipsis after it.
        int leading = 0;
    };
    static Measure measure(const QTableView *view, int column);
    static int leastWidth(const Measure &measure, int natural);
    // The width of a text column's widest leading code and the ellipsis
    // after it, with the margins; 0 where no text begins with one.
    static int leadingWidth(const QTableView *view, int column);
    // The width of the widest part of the column's texts, with the margins.
    static int widestWidth(const QTableView *view, int column, QString (*part)(const QString &));
    static int narrowestWidth(const QTableView *view, const Measure &measure, int natural);

    // Widths between each least and wanted width that add up to the budget
    // where they can: the widest are cut to one common bound.
    static QList<int> fill(const QList<int> &wanted, const QList<int> &least, int budget);
};
