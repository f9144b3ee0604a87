#include "RegionField.h"

#include "CatalogueList.h"

RegionField::RegionField(QWidget *parent)
    : CatalogueField(QStringLiteral("regions"), QStringLiteral("name"), parent)
{
}

QWidget *RegionField::createPicker(QWidget *parent)
{
    return CatalogueList::regions(parent);
}
