/*
 * Supplies a name, the mark 0 and a heading already wrapped in a centred h1.
 */
#include "WasteFiz1.h"

QString WasteFiz1::name() const
{
    return QStringLiteral("Odpady przekazane zestawienie zbiorcze");
}

int WasteFiz1::mark() const
{
    return 0;
}

QString WasteFiz1::heading() const
{
    return QStringLiteral("<h1 align=\"center\">Odpady przekazane zestawienie zbiorcze</h1>");
}
