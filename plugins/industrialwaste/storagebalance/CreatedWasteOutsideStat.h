#pragma once

#include "ProducedWasteStatistic.h"

// The waste produced outside any installation in a period, per waste.
class CreatedWasteOutsideStat : public ProducedWasteStatistic
{
public:
    CreatedWasteOutsideStat();
};
