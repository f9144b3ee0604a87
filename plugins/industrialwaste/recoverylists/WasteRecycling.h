#pragma once

#include "AcceptedWasteList.h"

// The waste accepted for recovery in a period, per waste.
class WasteRecycling : public AcceptedWasteList
{
public:
    WasteRecycling();
};
