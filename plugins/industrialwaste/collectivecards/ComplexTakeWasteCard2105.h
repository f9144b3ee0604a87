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
    void collectiveCardHeader(PageContent &page, const TransferCardHeaderTexts &texts) const override;
    void collectiveSignatureRow(PageContent &page) const override;

protected:
    QString tableName() const override;
};
