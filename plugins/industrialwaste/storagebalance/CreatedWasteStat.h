#pragma once

#include "ProducedWasteStatistic.h"

// The waste produced in the holder's installations in a period, per waste.
class CreatedWasteStat : public ProducedWasteStatistic
{
public:
    CreatedWasteStat();
};
