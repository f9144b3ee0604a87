#pragma once

#include "storagebalance/HolderTreatmentStatistic.h"

// The waste the holder recovered itself in a period, per waste and PCB
// content and, within that, per recovery method.
class RecoveryWaste : public HolderTreatmentStatistic
{
public:
    RecoveryWaste();
};
