/*
 * Ties a picker field to the city column of sewage_treatment_plants and makes the
 * SewageTreatmentPlants editor it picks from.
 */
#include "SewageTreatmentPlantField.h"

#include "SewageTreatmentPlants.h"

SewageTreatmentPlantField::SewageTreatmentPlantField(QWidget *parent)
    : CatalogueColumnField(QStringLiteral("sewage_treatment_plants"), QStringLiteral("city"), parent)
{
}

QWidget *SewageTreatmentPlantField::createPicker(QWidget *parent)
{
    return new SewageTreatmentPlants(parent);
}
