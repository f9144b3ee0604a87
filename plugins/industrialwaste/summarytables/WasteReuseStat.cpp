/*
 * Supplies the texts and condition for re-use. A record with both marks at 1 falls under
 * WasteRecycledStat instead.
 */
#include "WasteReuseStat.h"

QString WasteReuseStat::name() const
{
    return QStringLiteral("Odpady poddane przygotowaniu do ponownego użycia");
}

QString WasteReuseStat::heading() const
{
    return QStringLiteral("Rodzaje i masa odpadów "
                          "poddanych przygotowaniu do ponownego użycia");
}

QString WasteReuseStat::marks() const
{
    return QStringLiteral("g.extrad=0 and g.extraf=1");
}
