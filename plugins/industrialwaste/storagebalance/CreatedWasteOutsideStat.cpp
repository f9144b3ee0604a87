/*
 * Gives the shared produced-waste statistic its title, headings and the condition that counts only
 * installation id 1.
 */
#include "CreatedWasteOutsideStat.h"

CreatedWasteOutsideStat::CreatedWasteOutsideStat()
    : ProducedWasteStatistic(
            {"Odpady wytworzone poza instalacją",
             "Rodzaje i masa odpadów wytworzonych poza instalacją",
             "1. Odpady wytworzone poza instalacją",
             "installationWhichProducesWastes_id =1"})
{
}
