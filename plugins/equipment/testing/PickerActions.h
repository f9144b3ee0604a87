#pragma once

#include "products/ElectronicProductField.h"
#include "products/ElectronicProducts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVariantList>

// What a user does in the equipment catalogue picker, for the module's tests.
namespace PickerActions {

// The list of groups of a picker.
inline QListWidget *groupList(QWidget *picker)
{
    return picker->findChild<QListWidget *>(QStringLiteral("groups"));
}

// The list of kinds of a picker.
inline QListWidget *kindList(QWidget *picker)
{
    return picker->findChild<QListWidget *>(QStringLiteral("items"));
}

// OK or Cancel of a picker.
inline QPushButton *button(QWidget *picker, QDialogButtonBox::StandardButton which)
{
    return picker->findChild<QDialogButtonBox *>(QStringLiteral("buttons"))->button(which);
}

// The ids (user role) of a list's items, top to bottom.
inline QVariantList ids(QListWidget *list)
{
    QVariantList values;
    for (int row = 0; row < list->count(); ++row)
        values.append(list->item(row)->data(Qt::UserRole));
    return values;
}

// Makes the group with the id current, as a click does.
inline void chooseGroup(QWidget *picker, int id)
{
    QListWidget *groups = groupList(picker);
    for (int row = 0; row < groups->count(); ++row) {
        if (groups->item(row)->data(Qt::UserRole).toInt() == id)
            groups->setCurrentRow(row);
    }
}

// Selects exactly the kinds with the ids, in that order.
inline void selectKinds(QWidget *picker, const QList<int> &kinds)
{
    QListWidget *items = kindList(picker);
    items->clearSelection();
    for (int id : kinds) {
        for (int row = 0; row < items->count(); ++row) {
            if (items->item(row)->data(Qt::UserRole).toInt() == id)
                items->item(row)->setSelected(true);
        }
    }
}

// Clicks the field's button; the new picker of its dialog, or null.
inline ElectronicProducts *openPicker(ElectronicProductField *field)
{
    field->button()->click();
    return field->dialog() ? field->dialog()->findChild<ElectronicProducts *>() : nullptr;
}

// Opens the field's picker, chooses the group and its kinds and presses OK
// (or Cancel); false when the picker did not open or the button was disabled.
inline bool pick(ElectronicProductField *field, int group, const QList<int> &kinds,
                 QDialogButtonBox::StandardButton which = QDialogButtonBox::Ok)
{
    ElectronicProducts *picker = openPicker(field);
    if (!picker)
        return false;
    chooseGroup(picker, group);
    selectKinds(picker, kinds);
    QPushButton *pressed = button(picker, which);
    if (!pressed->isEnabled())
        return false;
    pressed->click();
    return true;
}

} // namespace PickerActions
