#pragma once

#include "CatalogueColumnField.h"

// Picks a kind of sludge treatment (table treatments),
// showing its name; the picker is the catalogue's own editor in list mode.
class TreatmentField : public CatalogueColumnField
{
    Q_OBJECT

public:
    // An empty field (value 0).
    explicit TreatmentField(QWidget *parent = nullptr);

protected:
    // A new Treatments editor; the field's dialog puts it into list mode.
    QWidget *createPicker(QWidget *parent) override;
};
