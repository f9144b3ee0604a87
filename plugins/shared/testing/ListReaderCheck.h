#pragma once

#include <QStringList>

class QWidget;
class TableView;

// What a screen reader reads of the record lists of a window, through the
// accessibility tree the toolkit hands to AT-SPI (QAccessible): a table of
// the columns each list shows, in their order, under their captions; no
// hidden column (a row's id, the id of a related row) among its heads, its
// columns or its cells; every cell the text it shows; the current row read,
// and told to the accessibility bridge, by its first cell shown, also where
// the list's current cell lies in a hidden column.
class ListReaderCheck
{
public:
    // The problems of every list the window holds, one line each, each
    // after the prefix; empty when every list reads as it shows.
    static QStringList problems(QWidget *window, const QString &prefix);
    // The problems of one list.
    static QStringList problems(TableView *view, const QString &prefix);
};
