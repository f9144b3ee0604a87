/*
 * Supplies the same name and condition as WasteOtherRecoveryStat; the heading has the same words,
 * but already wrapped in a centred h1 element.
 */
#include "WasteRecycledStat1.h"

QString WasteRecycledStat1::name() const
{
    return QStringLiteral("Odpady poddane innym niż recykling procesom odzysku");
}

QString WasteRecycledStat1::heading() const
{
    return QStringLiteral("<h1 align=\"center\">Rodzaje i masa odpadów poddanych innym niż "
                          "recykling procesom odzysku w instalacjach lub urządzeniach</h1>");
}

QString WasteRecycledStat1::marks() const
{
    return QStringLiteral("g.extrad=0 and g.extraf=0");
}
