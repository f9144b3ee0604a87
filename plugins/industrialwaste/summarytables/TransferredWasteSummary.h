#pragma once

#include "WasteSumsDocument.h"

// The wastes handed over in a period whose transfer records carry the given
// mark "handed to a natural person for recovery", summed per waste and
// process over receiving holders that are no company and over transfers
// without a receiving holder: one table of masses closed by its "Razem:" row.
class TransferredWasteSummary : public WasteSumsDocument
{
public:
    FormGroups formGroups() const override;

    // The statement of the transfers with the mark.
    static QString transferredWasteQuery(int mark, const QDate &from, const QDate &to,
                                         const FirstWastes &wastes);

protected:
    // The value of the transfer mark "extraC" that the summary counts.
    virtual int mark() const = 0;
    // The h1 of the document.
    virtual QString heading() const = 0;
    // What follows the table; nothing unless a document says otherwise.
    virtual QString closing() const;

private:
    int page(const Values &values, const FirstWastes &wastes, QString &markup) const override;
    FirstWastes::Reads reads() const override;
    bool pageWithoutRows() const override;
};
