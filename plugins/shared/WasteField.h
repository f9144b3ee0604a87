#pragma once

#include "RecordField.h"

// A reference to a waste of the catalogue: shows "[code] name" and picks
// from the waste catalogue tree.
class WasteField : public RecordField
{
    Q_OBJECT

public:
    // An empty field (value 0).
    explicit WasteField(QWidget *parent = nullptr);

protected:
    // Shows "[code] name" and the tool tip.
    void showRecord(const QSqlRecord &record) override;
    // A new waste catalogue picker connected to the field.
    QWidget *createPicker(QWidget *parent) override;
};
