/*
 * Resolves column names to positions in the shape it is given, which must be IdRows::valueShape:
 * there the leading id is already dropped, as in the rows.
 */
#include "ManagementFields.h"

ManagementFields::ManagementFields(const QSqlRecord &shape)
{
    const auto at = [&shape](const char *name) { return shape.indexOf(QLatin1String(name)); };
    numberA = at("otherNumberA");
    numberB = at("otherNumberB");
    type = at("industrialWasteManagementType_id");
    weight = at("weight");
    note = at("extraA");
    exported = at("extraB");
    toPerson = at("extraC");
    recycled = at("extraD");
    forReuse = at("extraE");
    otherRecovery = at("extraF");
    method = at("methodName");
}
