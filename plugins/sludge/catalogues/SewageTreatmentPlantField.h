#pragma once

#include "CatalogueColumnField.h"

// Picks a sewage treatment plant (table sewage_treatment_plants),
// showing its city; the picker is the catalogue's own editor in list mode.
class SewageTreatmentPlantField : public CatalogueColumnField
{
    Q_OBJECT

public:
    // An empty field (value 0).
    explicit SewageTreatmentPlantField(QWidget *parent = nullptr);

protected:
    // A new SewageTreatmentPlants editor; the field's dialog puts it into list mode.
    QWidget *createPicker(QWidget *parent) override;
};
