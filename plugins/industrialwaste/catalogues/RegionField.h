#pragma once

#include "RecordField.h"

// Picks a area of activity (table regions), showing its name;
// the picker is the catalogue's own editor in list mode.
class RegionField : public RecordField
{
    Q_OBJECT

public:
    // An empty field (value 0).
    explicit RegionField(QWidget *parent = nullptr);

protected:
    // Shows the row's name.
    void showRecord(const QSqlRecord &record) override;
    // A new Regions editor; the field's dialog puts it into list mode.
    QWidget *createPicker(QWidget *parent) override;
};
