#include "DumpingGroundField.h"

#include "CatalogueList.h"

DumpingGroundField::DumpingGroundField(QWidget *parent)
    : CatalogueField(QStringLiteral("dumping_grounds"), QStringLiteral("name"), parent)
{
}

QWidget *DumpingGroundField::createPicker(QWidget *parent)
{
    return CatalogueList::dumpingGrounds(parent);
}
