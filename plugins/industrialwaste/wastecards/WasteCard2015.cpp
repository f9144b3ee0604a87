/*
 * Sets the card's title and turns on the REGON, which the base card leaves out.
 */
#include "WasteCard2015.h"

WasteCard2015::WasteCard2015(const bool &blank)
    : WasteRecordCard(blank)
{
}

QString WasteCard2015::name() const
{
    return QString::fromUtf8("Karta ewidencji odpadów przed 1 maja 2019");
}

bool WasteCard2015::printsRegon() const
{
    return true;
}
