#pragma once

#include "TransferredWasteSummary.h"

// The collective summary of the wastes handed over without the mark of a
// transfer to a natural person for recovery.
class CollectiveTransferSummary : public TransferredWasteSummary
{
public:
    QString name() const override;

protected:
    int mark() const override;
    QString heading() const override;
};
