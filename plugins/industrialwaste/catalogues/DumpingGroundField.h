#pragma once

#include "RecordField.h"

// Picks a landfill (table dumping_grounds), showing its name;
// the picker is the catalogue's own editor in list mode.
class DumpingGroundField : public RecordField
{
    Q_OBJECT

public:
    // An empty field (value 0).
    explicit DumpingGroundField(QWidget *parent = nullptr);

protected:
    // Shows the row's name.
    void showRecord(const QSqlRecord &record) override;
    // A new DumpingGrounds editor; the field's dialog puts it into list mode.
    QWidget *createPicker(QWidget *parent) override;
};
