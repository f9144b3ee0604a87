/*
 * Supplies the same name and condition as WasteReuseStat; the heading has the same words, but
 * already wrapped in a centred h1.
 */
#include "WasteRecycledStat2.h"

QString WasteRecycledStat2::name() const
{
    return QStringLiteral("Odpady poddane przygotowaniu do ponownego użycia");
}

QString WasteRecycledStat2::heading() const
{
    return QStringLiteral("<h1 align=\"center\">Rodzaje i masa odpadów "
                          "poddanych przygotowaniu do ponownego użycia</h1>");
}

QString WasteRecycledStat2::marks() const
{
    return QStringLiteral("g.extrad=0 and g.extraf=1");
}
