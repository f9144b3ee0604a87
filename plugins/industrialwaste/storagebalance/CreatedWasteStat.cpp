/*
 * Gives the shared produced-waste statistic its texts and a condition on installation ids above 1.
 */
#include "CreatedWasteStat.h"

CreatedWasteStat::CreatedWasteStat()
    : ProducedWasteStatistic(
            {"Odpady wytworzone w instalacji",
             "Rodzaje i masa odpadów wytworzonych w związku z eksploatacją instalacji",
             "1. Odpady wytworzone w instalacji",
             "installationWhichProducesWastes_id >1"})
{
}
