#pragma once

#include "helper_global.h"

#include <QList>

class QTableView;

// How the columns of a record list share the list's width. Every column
// the list shows is in view as long as the width allows: a number or date
// column keeps the width of its values (its caption may be cut), a text
// column gives way down to the least width that shows the start of its
// text, the longest ones first, and shows the rest elided. Only a list too
// narrow even for that scrolls across.
class HELPER_EXPORT ColumnSharing
{
public:
    // The narrowest a text column is made, in pixels.
    static constexpr int LeastTextWidth = 70;

    // Whether the column holds numbers (aligned right), dates, codes or
    // identifiers, whose values must show whole.
    static bool keepsWidth(const QTableView *view, int column);
    // The width the column's values need, without its caption.
    static int valuesWidth(const QTableView *view, int column);
    // The least width the column is given while the list has room for it.
    static int leastWidth(const QTableView *view, int column, int natural);

    // Sets the width of every shown column from its natural width (values
    // and caption whole; one per model column, a missing one measured now)
    // so that the columns share the view's visible width.
    static void share(QTableView *view, const QList<int> &natural);

private:
    // Widths between each least and wanted width that add up to the budget
    // where they can: the widest are cut to one common bound.
    static QList<int> fill(const QList<int> &wanted, const QList<int> &least, int budget);
};
