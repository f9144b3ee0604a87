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
    // The text of the document's centred h1.
    virtual QString heading() const = 0;
    // The italic paragraph that follows the table; none (empty) unless a
    // document says otherwise.
    virtual QString closing() const;

private:
    int typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const override;
    FirstWastes::Reads reads() const override;
    bool pageWithoutRows() const override;
};
