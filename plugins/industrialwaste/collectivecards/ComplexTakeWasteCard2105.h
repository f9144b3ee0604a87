#pragma once

#include "CollectiveTransferCard.h"

// The collective waste transfer card in its layout before 1 May 2019: each
// holder with NIP and REGON, signatures "data, pieczęć i podpis".
class ComplexTakeWasteCard2105 : public CollectiveTransferCard
{
public:
    // "Zbiorcza karta przekazania odpadów przed 1 maja 2019".
    QString name() const override;
    // The header with a NIP and a REGON for each holder.
    QString collectiveCardHeader(const TransferCardHeaderValues &values) const override;
    QString collectiveSignatureRow() const override;

protected:
    QString tableName() const override;
};
