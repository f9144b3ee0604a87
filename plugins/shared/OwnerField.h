#pragma once

#include "RecordField.h"

// A reference to an owner: shows the owner's name and address and picks from
// the owner catalogue.
class OwnerField : public RecordField
{
    Q_OBJECT

public:
    // An empty field (value 0).
    explicit OwnerField(QWidget *parent = nullptr);

protected:
    // Shows the name and address.
    void showRecord(const QSqlRecord &record) override;
    // A new owner catalogue, switched to list mode by the field's dialog.
    QWidget *createPicker(QWidget *parent) override;
};
