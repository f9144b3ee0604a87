#pragma once

#include "RecordField.h"

// Picks a recovery or disposal installation (table
// neutralization_installations), showing its name, with its name and
// address in the tool tip; the picker is the installation editor in list mode.
class NeutralizationInstallationField : public RecordField
{
    Q_OBJECT

public:
    // An empty field (value 0).
    explicit NeutralizationInstallationField(QWidget *parent = nullptr);

    // The installation's address in one line: "street house/flat, postcode
    // city", each empty part left out with its separator.
    static QString addressLine(const QSqlRecord &installation);

protected:
    // Shows the row's name and the tool tip "Nazwa: …\nAdres: …".
    void showRecord(const QSqlRecord &record) override;
    // A new NeutralizationInstallations editor; the field's dialog puts it
    // into list mode.
    QWidget *createPicker(QWidget *parent) override;
};
