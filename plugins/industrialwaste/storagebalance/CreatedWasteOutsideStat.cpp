#include "CreatedWasteOutsideStat.h"

CreatedWasteOutsideStat::CreatedWasteOutsideStat()
    : ProducedWasteStatistic(
            {"Odpady wytworzone poza instalacją",
             "<h1 align=\"center\">Rodzaje i masa odpadów wytworzonych poza instalacją</h1>",
             "<td background-color=\"#e5e5e5\" width=\"100%\"> <p align=\"left\" bold='1' >1. Odpady wytworzone poza instalacją</p></td>",
             "installationWhichProducesWastes_id =1"})
{
}
