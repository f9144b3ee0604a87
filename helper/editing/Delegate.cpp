/*
 * Carries values between a model and its input widgets in both directions. setEditorData tries the
 * editor's type in a run of casts, most of which go on to the relational delegate, while
 * setModelData returns at the first type that matches. NULL shows as an empty date or number
 * field, and such a field goes back as an invalid QVariant.
 */
#include "Delegate.h"

#include "ButtonGroup.h"
#include "DateEdit.h"
#include "NumberEdit.h"
#include "SpecialField.h"
#include "Variants.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

Delegate::Delegate(QObject *parent)
    : QSqlRelationalDelegate(parent)
{
}

void Delegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::DisplayRole);
    if (auto *field = qobject_cast<SpecialField *>(editor))
        field->setValue(value.toInt());
    if (auto *group = qobject_cast<ButtonGroup *>(editor))
        group->setValue(value.toInt());
    if (Variants::isNull(value)) {
        if (auto *spin = qobject_cast<QSpinBox *>(editor))
            spin->setValue(spin->minimum());
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor))
            spin->setValue(spin->minimum());
        if (auto *check = qobject_cast<QCheckBox *>(editor))
            check->setChecked(false);
        if (auto *date = qobject_cast<DateEdit *>(editor))
            date->setDate(QDate());
    }
    // Returns here, so the base class does not write the value again through the editor's user
    // property.
    if (auto *number = qobject_cast<NumberEdit *>(editor)) {
        const bool null = Variants::isNull(value);
        number->setEmpty(null);
        number->setValue(null ? 0 : value.toDouble());
        return;
    }
    QSqlRelationalDelegate::setEditorData(editor, index);
}

void Delegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (qobject_cast<SpecialField *>(editor)) {
        model->setData(index, editor->property("value"), Qt::EditRole);
        return;
    }
    if (qobject_cast<DateEdit *>(editor)) {
        // The date is null for an empty field and also for a text that is no valid date, so both
        // are written as NULL.
        const QDate date = editor->property("date").toDate();
        model->setData(index, date.isNull() ? QVariant() : QVariant(date), Qt::EditRole);
        return;
    }
    if (auto *number = qobject_cast<NumberEdit *>(editor)) {
        // The value alone cannot tell an entered 0 from NULL, which is shown as 0 with the empty
        // flag set; empty() decides.
        model->setData(index, number->empty() ? QVariant() : editor->property("value"), Qt::EditRole);
        return;
    }
    if (qobject_cast<ButtonGroup *>(editor)) {
        model->setData(index, editor->property("value"), Qt::EditRole);
        return;
    }
    if (index.isValid())
        QSqlRelationalDelegate::setModelData(editor, model, index);
}
