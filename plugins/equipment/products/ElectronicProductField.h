#pragma once

#include "RecordField.h"

#include <QList>
#include <QPointer>

class ElectronicProducts;

// The equipment group of a register record: shows the group's name and picks
// the group with its kinds from the equipment catalogue. The group is the
// field's value; the kinds chosen in the last picker are read with
// selectedIds() when the field reports the picker's answer.
class ElectronicProductField : public RecordField
{
    Q_OBJECT

public:
    // An empty field (value 0).
    explicit ElectronicProductField(QWidget *parent = nullptr);

    // The ids of the kinds selected in the last picker; empty before the first.
    QList<int> selectedIds() const;

protected:
    // Shows the group's name alone.
    void showRecord(const QSqlRecord &record) override;
    // A new catalogue picker connected to the field; its first group is the
    // pending choice, so OK never hands back 0.
    QWidget *createPicker(QWidget *parent) override;

private:
    // The picker belongs to the field's dialog, which deletes it.
    QPointer<ElectronicProducts> m_picker;
};
