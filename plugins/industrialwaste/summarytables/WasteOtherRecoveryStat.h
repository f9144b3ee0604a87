#pragma once

#include "RecoveryStatistics.h"

// The wastes put through recovery other than recycling, not prepared for re-use.
class WasteOtherRecoveryStat : public RecoveryStatistics
{
public:
    QString name() const override;

protected:
    QString heading() const override;
    QString marks() const override;
};
