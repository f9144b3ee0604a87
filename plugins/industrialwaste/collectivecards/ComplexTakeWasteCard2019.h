#pragma once

#include "CollectiveTransferCard.h"

// The collective waste transfer card in its layout until 31 December 2019:
// each holder with its NIP only, signatures "data i podpis".
class ComplexTakeWasteCard2019 : public CollectiveTransferCard
{
public:
    // "Zbiorcza karta przekazania odpadów do 31 grudnia 2019".
    QString name() const override;
    // The header with a NIP for each holder; the REGON values are not printed.
    void collectiveCardHeader(PageContent &page, const TransferCardHeaderTexts &texts) const override;
    void collectiveSignatureRow(PageContent &page) const override;

protected:
    QString tableName() const override;
};
