#pragma once

#include "TransferCard.h"

// The waste transfer card in the layout used before 1 May 2019: the holders
// with their REGON numbers, signed with date, stamp and signature.
class TakeWasteCard2015 : public TransferCard
{
public:
    explicit TakeWasteCard2015(const bool &blank);

    QString name() const override;

    // The header: title, the three holders, the holder to whom the waste
    // goes and the processing.
    void transferCardHeader2015(PageContent &page, const TransferCardHeaderTexts &texts) const;
    // The three confirmation boxes; they close the mass table.
    void transferSignatureRow2015(PageContent &page) const;

protected:
    FormGroups mask() const override;
    void header(PageContent &page, const TransferCardHeaderTexts &texts) const override;
    void signatureRow(PageContent &page) const override;
    Consignments::Statements statements() const override;
};
