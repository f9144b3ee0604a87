/*
 * Ties a picker field to the about column of sewage_decisions and makes the SewageDecisions editor
 * it picks from.
 */
#include "SewageDecisionField.h"

#include "SewageDecisions.h"

SewageDecisionField::SewageDecisionField(QWidget *parent)
    : CatalogueColumnField(QStringLiteral("sewage_decisions"), QStringLiteral("about"), parent)
{
}

QWidget *SewageDecisionField::createPicker(QWidget *parent)
{
    return new SewageDecisions(parent);
}
