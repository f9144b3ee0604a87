#pragma once

#include "Document.h"

#include "KestrionReportContent.h"

// The report of the personal data the records hold: one page per owner,
// under the date of the report and the party that administers the data.
// An owner's page is made from the owner's row when it is shown: the
// catalogue may hold a hundred thousand owners. Its pages are typed content
// (PageContent).
class Rodo : public Document
{
public:
    QString name() const override;
    FormGroups formGroups() const override;
    PageEntries entries(const Values &values) override;

private:
    // The page of one owner.
    static Kestrion::ReportContent page(const QSqlRecord &owner, const QDate &day,
                                        const QStringList &administrator);
};
