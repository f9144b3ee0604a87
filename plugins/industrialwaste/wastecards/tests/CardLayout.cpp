/*
 * Makes the card class for a layout number, hands its ownership to the caller and passes the blank
 * flag on unchanged.
 */
#include "CardLayout.h"

#include "wastecards/WasteCard2015.h"
#include "wastecards/WasteCard2019.h"
#include "wastecards/WasteCard2020.h"

std::unique_ptr<WasteRecordCard> cardOfLayout(int layout, bool blank)
{
    switch (layout) {
    case 2015:
        return std::make_unique<WasteCard2015>(blank);
    case 2019:
        return std::make_unique<WasteCard2019>(blank);
    default:
        return std::make_unique<WasteCard2020>(blank);
    }
}
