#include "PlaceField.h"

#include "CatalogueList.h"

PlaceField::PlaceField(QWidget *parent)
    : CatalogueField(QStringLiteral("places"), QStringLiteral("address"), parent)
{
}

QWidget *PlaceField::createPicker(QWidget *parent)
{
    return CatalogueList::places(parent);
}
