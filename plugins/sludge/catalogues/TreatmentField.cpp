/*
 * Ties a picker field to the name column of treatments and makes its Treatments editor.
 */
#include "TreatmentField.h"

#include "Treatments.h"

TreatmentField::TreatmentField(QWidget *parent)
    : CatalogueColumnField(QStringLiteral("treatments"), QStringLiteral("name"), parent)
{
}

QWidget *TreatmentField::createPicker(QWidget *parent)
{
    return new Treatments(parent);
}
