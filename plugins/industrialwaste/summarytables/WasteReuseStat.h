#pragma once

#include "RecoveryStatistics.h"

// The wastes prepared for re-use and not recycled.
class WasteReuseStat : public RecoveryStatistics
{
public:
    QString name() const override;

protected:
    QString heading() const override;
    QString marks() const override;
};
