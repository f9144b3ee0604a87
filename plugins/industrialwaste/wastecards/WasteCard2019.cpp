/*
 * Changes only the title; the rest comes from the base card.
 */
#include "WasteCard2019.h"

WasteCard2019::WasteCard2019(const bool &blank)
    : WasteRecordCard(blank)
{
}

QString WasteCard2019::name() const
{
    return QString::fromUtf8("Karta ewidencji odpadów do 31 grudnia 2019");
}
