#pragma once

#include "AcceptedWasteList.h"

// The waste accepted for recycling in a period, per waste.
class WasteOtherRecycling : public AcceptedWasteList
{
public:
    WasteOtherRecycling();
};
