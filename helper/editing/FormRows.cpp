/*
 * Swaps the rows of a QFormLayout without deleting a widget: only the layout's items are freed,
 * and a widget taken out stays hidden under its parent, ready to be placed again. One path
 * rebuilds the whole form from a list of rows, the other takes out or puts in a single row.
 */
#include "FormRows.h"

#include <QFormLayout>
#include <QSet>
#include <QWidget>

void FormRows::takeRow(QFormLayout *layout, int row)
{
    const QFormLayout::TakeRowResult taken = layout->takeRow(row);
    for (QLayoutItem *item : { taken.labelItem, taken.fieldItem }) {
        if (!item)
            continue;
        if (QWidget *widget = item->widget())
            widget->hide();
        // The taken item belongs to the caller now; deleting it leaves its widget alive.
        delete item;
    }
}

void FormRows::arrange(QFormLayout *layout, const QList<FormRow> &rows)
{
    QSet<QWidget *> kept;
    for (const FormRow &row : rows)
        kept << row.label << row.field;
    // Rows without a label put a null in the set, which the show() loop below would call.
    kept.remove(nullptr);

    // A widget that stays is never hidden on the way, so it keeps the focus
    // (a combo box that chooses the rows can be stepped through by keys).
    for (int row = layout->rowCount() - 1; row >= 0; --row) {
        // Going from the last row up keeps the numbers of the rows still to be taken valid.
        const QFormLayout::TakeRowResult taken = layout->takeRow(row);
        for (QLayoutItem *item : { taken.labelItem, taken.fieldItem }) {
            if (item && item->widget() && !kept.contains(item->widget()))
                item->widget()->hide();
            delete item;
        }
    }
    for (const FormRow &row : rows) {
        if (row.label)
            layout->addRow(row.label, row.field);
        else
            layout->addRow(row.field);
    }

    if (QWidget *parent = layout->parentWidget()) {
        // Direct children only, so the insides of a kept widget stay as they are.
        const QList<QWidget *> children = parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            if (!kept.contains(child))
                child->hide();
        }
    }
    for (QWidget *widget : std::as_const(kept))
        widget->show();
}

void FormRows::remove(QFormLayout *layout, QWidget *widget)
{
    int row = -1;
    QFormLayout::ItemRole role;
    layout->getWidgetPosition(widget, &row, &role);
    // The row stays -1 for a widget the layout does not hold.
    if (row >= 0)
        takeRow(layout, row);
}

// The field must not be null; a row number out of range appends the row at the end.
void FormRows::insert(QFormLayout *layout, int row, const FormRow &formRow)
{
    if (formRow.label) {
        formRow.label->show();
        formRow.field->show();
        layout->insertRow(row, formRow.label, formRow.field);
    } else {
        formRow.field->show();
        layout->insertRow(row, formRow.field);
    }
}
