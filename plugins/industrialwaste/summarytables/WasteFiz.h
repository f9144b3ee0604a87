#pragma once

#include "TransferredWasteSummary.h"

// The wastes handed to natural persons or to organisational units that are
// no entrepreneurs for recovery for their own needs, with the legal basis of
// that list.
class WasteFiz : public TransferredWasteSummary
{
public:
    QString name() const override;

protected:
    int mark() const override;
    QString heading() const override;
    QString closing() const override;
};
