#pragma once

#include "ProducedWasteStatistic.h"

// The waste produced outside any installation in a period, per waste.
class CreatedWasteStat1 : public ProducedWasteStatistic
{
public:
    CreatedWasteStat1();
};
