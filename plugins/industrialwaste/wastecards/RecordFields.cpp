/*
 * Looks up each column name once in the shape from IdRows::valueShape, whose positions match the
 * rows that IdRows::find gives.
 */
#include "RecordFields.h"

RecordFields::RecordFields(const QSqlRecord &shape)
{
    const auto at = [&shape](const char *name) { return shape.indexOf(QLatin1String(name)); };
    type = at("industrialWasteOperationType_id");
    weight = at("originWeight");
    fromLandfill = at("originDumping");
    installation = at("installationWhichProducesWastes_id");
    numberA = at("numberA");
    numberB = at("numberB");
    note = at("extraA");
    imported = at("extraB");
    fromPerson = at("extraC");
}
