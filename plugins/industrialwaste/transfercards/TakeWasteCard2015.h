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
    QString transferCardHeader2015(const TransferCardHeaderValues &values) const;
    // The three confirmation boxes; they close the mass table.
    QString transferSignatureRow2015() const;

protected:
    FormGroups mask() const override;
    QString header(const TransferCardHeaderValues &values) const override;
    QString signatureRow() const override;
    Consignments::Statements statements() const override;
};
