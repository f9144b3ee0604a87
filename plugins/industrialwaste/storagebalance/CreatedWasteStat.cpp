#include "CreatedWasteStat.h"

CreatedWasteStat::CreatedWasteStat()
    : ProducedWasteStatistic(
            {"Odpady wytworzone w instalacji",
             "<h1 align=\"center\">Rodzaje i masa odpadów wytworzonych w związku z eksploatacją instalacji</h1>",
             "1. Odpady wytworzone w instalacji",
             "installationWhichProducesWastes_id >1"})
{
}
