#include "CreatedWasteOutsideStat.h"

CreatedWasteOutsideStat::CreatedWasteOutsideStat()
    : ProducedWasteStatistic(
            {"Odpady wytworzone poza instalacją",
             "<h1 align=\"center\">Rodzaje i masa odpadów wytworzonych poza instalacją</h1>",
             "1. Odpady wytworzone poza instalacją",
             "installationWhichProducesWastes_id =1"})
{
}
