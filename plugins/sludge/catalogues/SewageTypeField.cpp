/*
 * Ties a picker field to the name column of sewage_types and makes its SewageTypes editor.
 */
#include "SewageTypeField.h"

#include "SewageTypes.h"

SewageTypeField::SewageTypeField(QWidget *parent)
    : CatalogueColumnField(QStringLiteral("sewage_types"), QStringLiteral("name"), parent)
{
}

QWidget *SewageTypeField::createPicker(QWidget *parent)
{
    return new SewageTypes(parent);
}
