/*
 * Ties a picker field to the province column of sewage_places and makes its SewagePlaces editor.
 */
#include "SewagePlaceField.h"

#include "SewagePlaces.h"

SewagePlaceField::SewagePlaceField(QWidget *parent)
    : CatalogueColumnField(QStringLiteral("sewage_places"), QStringLiteral("province"), parent)
{
}

QWidget *SewagePlaceField::createPicker(QWidget *parent)
{
    return new SewagePlaces(parent);
}
