#pragma once

#include "TransferCard.h"

// The waste transfer card in the layout used until 31 December 2019: no
// REGON numbers, captions and signature boxes in small print, and on
// request the consignment's comment under every card.
class TakeWasteCard2019 : public TransferCard
{
public:
    explicit TakeWasteCard2019(const bool &blank);

    QString name() const override;

    // The header: title, the three holders with their NIP numbers, the
    // holder to whom the waste goes and the processing.
    void transferCardHeader2019(PageContent &page, const TransferCardHeaderTexts &texts) const;
    // The three confirmation boxes in small print; they close the mass table.
    void transferSignatureRow2019(PageContent &page) const;

protected:
    FormGroups mask() const override;
    void header(PageContent &page, const TransferCardHeaderTexts &texts) const override;
    void signatureRow(PageContent &page) const override;
    Consignments::Statements statements() const override;
    // With "comment9", the consignment's comment after two blanks.
    void cardEnd(PageContent &page, const QSqlRecord &row, const Values &values) const override;
};
