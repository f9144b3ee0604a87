#pragma once

#include "RecordField.h"

// Picks a kind of electrical or electronic equipment (table
// electronic_products), showing its name; the tool tip names its group too.
// The picker is the equipment tree.
class ElectronicProductField : public RecordField
{
    Q_OBJECT

public:
    // An empty field (value 0).
    explicit ElectronicProductField(QWidget *parent = nullptr);

protected:
    // Shows the row's name and a tool tip with the numbers and names of its
    // group and of the row itself.
    void showRecord(const QSqlRecord &record) override;
    // A new equipment tree connected to the field.
    QWidget *createPicker(QWidget *parent) override;
};
