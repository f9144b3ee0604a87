#pragma once

#include "Document.h"

// The wastes handed over in a period whose transfer records carry the given
// mark "handed to a natural person for recovery", summed per waste and
// process over receiving holders that are no company and over transfers
// without a receiving holder: one table of masses closed by its "Razem:" row.
//
// It makes no head of its first page (headPage): the table has a row per
// waste and process in use, a number the wastes and processes bound and not
// the register, so each row of the first sheet sums its share of the
// period's records, a share that grows with the register. The document page
// shows a head's first sheet only where the head's table has more rows than
// it reads (DocumentWork::HeadRows), which in a table of a few hundred rows
// means summing nearly every record of the period.
class TransferredWasteSummary : public Document
{
public:
    int formGroups() const override;
    PageList prepare(const Values &values) override;

    // The statement of the transfers with the mark.
    static QString transferredWasteQuery(int mark, const QDate &from, const QDate &to);

protected:
    // The value of the transfer mark "extraC" that the summary counts.
    virtual int mark() const = 0;
    // The h1 of the document.
    virtual QString heading() const = 0;
    // What follows the table; nothing unless a document says otherwise.
    virtual QString closing() const;
};
