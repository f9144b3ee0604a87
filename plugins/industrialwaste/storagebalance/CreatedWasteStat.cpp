#include "CreatedWasteStat.h"

CreatedWasteStat::CreatedWasteStat()
    : ProducedWasteStatistic(
            {"Odpady wytworzone w instalacji",
             "<h1 align=\"center\">Rodzaje i masa odpadów wytworzonych w związku z eksploatacją instalacji</h1>",
             "<td background-color=\"#e5e5e5\" width=\"100%\"> <p align=\"left\" bold='1' >1. Odpady wytworzone w instalacji</p></td>",
             "installationWhichProducesWastes_id >1"})
{
}
