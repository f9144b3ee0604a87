/*
 * Ties a picker field to the name column of soils and makes its Soils editor.
 */
#include "SoilField.h"

#include "Soils.h"

SoilField::SoilField(QWidget *parent)
    : CatalogueColumnField(QStringLiteral("soils"), QStringLiteral("name"), parent)
{
}

QWidget *SoilField::createPicker(QWidget *parent)
{
    return new Soils(parent);
}
