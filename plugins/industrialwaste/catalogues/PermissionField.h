#pragma once

#include "RecordField.h"

// Picks a permit (table permissions), showing its reference;
// the picker is the catalogue's own editor in list mode.
class PermissionField : public RecordField
{
    Q_OBJECT

public:
    // An empty field (value 0).
    explicit PermissionField(QWidget *parent = nullptr);

protected:
    // Shows the row's aboutDecision.
    void showRecord(const QSqlRecord &record) override;
    // A new Permissions editor; the field's dialog puts it into list mode.
    QWidget *createPicker(QWidget *parent) override;
};
