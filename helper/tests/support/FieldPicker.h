#pragma once

#include "EditorActions.h"
#include "SpecialField.h"
#include "TableEditor.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QTest>

// What a user does with a record-picker field and the picker its button opens.
namespace FieldPicker {

// The record editor in the field's open dialog, or null.
inline TableEditor *picker(SpecialField *field)
{
    return field->dialog() ? field->dialog()->findChild<TableEditor *>() : nullptr;
}

// Makes the record with the id current in the field's open picker: the item
// of a tree whose second column holds the id, or the listed row of a record
// editor; false when the picker does not hold it.
inline bool choose(SpecialField *field, int id)
{
    if (!field->dialog())
        return false;
    if (auto *tree = field->dialog()->findChild<QTreeWidget *>()) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->text(1).toInt() == id) {
                tree->setCurrentItem(*it);
                return true;
            }
        }
        return false;
    }
    TableEditor *editor = picker(field);
    return editor && EditorActions::selectId(editor, id);
}

// Presses OK or Cancel of the field's open picker; false when it has no such
// button shown or the button is disabled.
inline bool press(SpecialField *field, QDialogButtonBox::StandardButton which)
{
    if (!field->dialog())
        return false;
    for (QDialogButtonBox *box : field->dialog()->findChildren<QDialogButtonBox *>()) {
        QPushButton *button = box->button(which);
        if (button && button->isVisibleTo(field->dialog())) {
            if (!button->isEnabled())
                return false;
            button->click();
            return true;
        }
    }
    return false;
}

// Opens the field's picker, makes the record with the id current and
// presses OK; false when any step failed.
inline bool pick(SpecialField *field, int id)
{
    field->button()->click();
    return choose(field, id) && press(field, QDialogButtonBox::Ok);
}

// The open picker of a field hands over the record made current on OK; the
// picker opened again and left with Cancel leaves the field as it was;
// Delete in the field empties it. The field class is the derived one, whose
// value() may hide the base's.
template <class Field>
void verifyOkThenCancel(Field &field, int id, const QString &text)
{
    QVERIFY(choose(&field, id));
    QVERIFY(press(&field, QDialogButtonBox::Ok));
    QVERIFY(!field.dialog()->isVisible());
    QCOMPARE(field.value(), id);
    QCOMPARE(field.text(), text);

    field.button()->click();
    EditorActions::settle();
    QVERIFY(press(&field, QDialogButtonBox::Cancel));
    QVERIFY(!field.dialog()->isVisible());
    QCOMPARE(field.value(), id);
    QCOMPARE(field.text(), text);

    QTest::keyClick(&field, Qt::Key_Delete);
    QCOMPARE(field.value(), 0);
    QVERIFY(field.text().isEmpty());
}

} // namespace FieldPicker
