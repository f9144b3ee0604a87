#pragma once

#include "helper_global.h"

#include <QList>

class QFormLayout;
class QWidget;

// One row of a form layout: a label beside a field, or (label null) one
// widget across both columns.
struct FormRow
{
    QWidget *label = nullptr;
    QWidget *field = nullptr;
};

// Rearranging the rows of a form that shows different rows for different
// kinds of record. Rows are taken out of the layout rather than left behind
// empty, so a layout never grows however often it is rearranged.
class HELPER_EXPORT FormRows
{
public:
    // Lays the form out anew with exactly the given rows, in order, and shows
    // their widgets; every other widget directly inside the layout's parent
    // widget leaves the layout and is hidden. A widget that stays is never
    // hidden in between, so it keeps the focus.
    static void arrange(QFormLayout *layout, const QList<FormRow> &rows);
    // Takes the row holding the widget out of the layout and hides the row's
    // widgets; nothing happens when the layout does not hold the widget.
    static void remove(QFormLayout *layout, QWidget *widget);
    // Shows the row's widgets and inserts the row at the given row number.
    static void insert(QFormLayout *layout, int row, const FormRow &formRow);

private:
    static void takeRow(QFormLayout *layout, int row);
};
