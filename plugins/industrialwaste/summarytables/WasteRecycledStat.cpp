/*
 * Supplies the texts and the condition of the recycling table; extraf is not compared, so it does
 * not matter here.
 */
#include "WasteRecycledStat.h"

QString WasteRecycledStat::name() const
{
    return QStringLiteral("Odpady poddane recyklingowi");
}

QString WasteRecycledStat::heading() const
{
    return QStringLiteral("Rodzaje i masa odpadów poddanych "
                          "recyklingowi w instalacjach lub urządzeniach");
}

QString WasteRecycledStat::marks() const
{
    return QStringLiteral("g.extrad=1");
}
