#pragma once

#include "Document.h"

#include "KestrionReportContent.h"

class CardRecords;
class PageContent;

// The archive form of metal waste accepted: one form per acceptance of the
// period, naming the party that hands the waste over, the waste and its
// mass, with the signature table of the receiving holder. A form is made
// from its acceptance row when it is shown, as typed content (PageContent).
class TakeMetal : public Document
{
public:
    QString name() const override;
    FormGroups formGroups() const override;
    QList<DatedRows> pageSources(const Values &values) const override;
    PageEntries entries(const Values &values) override;

    // The signature table: the receiving holder's name, street line, postal
    // code and city beside the two signature fields.
    static void metalAcceptanceSignatures(PageContent &page, const QVariant &holderName, const QVariant &street,
                                          const QVariant &postalCode, const QVariant &city);

private:
    // The form of one acceptance record, its waste, owner and holder read
    // through the run's look-ups.
    static Kestrion::ReportContent form(const QSqlRecord &acceptance, CardRecords &records);
};
