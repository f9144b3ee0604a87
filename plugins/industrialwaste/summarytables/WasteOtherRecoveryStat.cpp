/*
 * Supplies the texts and the SQL condition of one recovery table.
 */
#include "WasteOtherRecoveryStat.h"

QString WasteOtherRecoveryStat::name() const
{
    return QStringLiteral("Odpady poddane innym niż recykling procesom odzysku");
}

QString WasteOtherRecoveryStat::heading() const
{
    return QStringLiteral("Rodzaje i masa odpadów poddanych innym niż "
                          "recykling procesom odzysku w instalacjach lub urządzeniach");
}

QString WasteOtherRecoveryStat::marks() const
{
    // A record with a null in either mark matches neither comparison and is left out.
    return QStringLiteral("g.extrad=0 and g.extraf=0");
}
