/*
 * Declares the texts and the condition that make RecoveryStatistics a recycling table.
 */
#pragma once

#include "RecoveryStatistics.h"

// The wastes recycled.
class WasteRecycledStat : public RecoveryStatistics
{
public:
    QString name() const override;

protected:
    QString heading() const override;
    QString marks() const override;
};
