#pragma once

#include "RecordField.h"

// Picks a place (table places), showing its address;
// the picker is the catalogue's own editor in list mode.
class PlaceField : public RecordField
{
    Q_OBJECT

public:
    // An empty field (value 0).
    explicit PlaceField(QWidget *parent = nullptr);

protected:
    // Shows the row's address.
    void showRecord(const QSqlRecord &record) override;
    // A new Places editor; the field's dialog puts it into list mode.
    QWidget *createPicker(QWidget *parent) override;
};
