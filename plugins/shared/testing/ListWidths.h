#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class TableView;

// What a person reads of the record lists of a window, as the lists paint
// their cells (text laid out at fractions of a pixel): every number, date,
// code and identifier whole and within the list's visible width, the code a
// text begins with whole, the start of every text while the list stands
// beside its form, a fraction (a mass, an amount) with the user's
// count of decimals and never in exponent form, the columns that tell the
// rows apart in view, and every column head readable: whole on its lines,
// or its words shortened only where its tool tip gives it whole.
class ListWidths
{
public:
    // The problems of every list the window shows, one line each; a list on
    // a tab is brought forward first. Empty when every list shows whole.
    static QStringList problems(QWidget *window, int precision);
    // The problems of one list.
    static QStringList problems(TableView *view, int precision);
    // The list by its editor's class and table.
    static QString listName(const TableView *view);
};
