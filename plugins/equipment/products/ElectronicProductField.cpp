#include "ElectronicProductField.h"

#include "ElectronicProducts.h"

ElectronicProductField::ElectronicProductField(QWidget *parent)
    : RecordField(QStringLiteral("electronic_products"), parent)
{
}

QList<int> ElectronicProductField::selectedIds() const
{
    return m_picker ? m_picker->selectedIds() : QList<int>();
}

void ElectronicProductField::showRecord(const QSqlRecord &record)
{
    setText(record.value(QStringLiteral("name")).toString());
}

QWidget *ElectronicProductField::createPicker(QWidget *parent)
{
    auto *picker = new ElectronicProducts(parent);
    m_picker = picker;
    connect(picker, &ElectronicProducts::accepted, this, &ElectronicProductField::accepted);
    connect(picker, &ElectronicProducts::rejected, this, &ElectronicProductField::rejected);
    connect(picker, &ElectronicProducts::currentRecordChanged, this,
            &ElectronicProductField::recordChanged);
    // The group the picker opens on is a choice too: OK without moving to
    // another group hands back that group, and only Cancel hands back 0.
    recordChanged(picker->currentId());
    return picker;
}
