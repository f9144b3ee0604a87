#pragma once

#include "HolderTreatmentStatistic.h"

// The waste the holder neutralised itself in a period, per waste and PCB
// content and, within that, per disposal method.
class DisableWaste : public HolderTreatmentStatistic
{
public:
    DisableWaste();
};
