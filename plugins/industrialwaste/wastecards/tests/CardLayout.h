#pragma once

#include "wastecards/WasteRecordCard.h"

#include <memory>

// The record card in the layout of the year it came in: 2015, 2019, or the
// current one for any other year.
std::unique_ptr<WasteRecordCard> cardOfLayout(int layout, bool blank);
