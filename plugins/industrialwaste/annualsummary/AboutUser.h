#pragma once

#include "Document.h"

class PageContent;

// Section 1 of the annual summary for the voivodeship marshal: the waste
// holder's data (the newest row of users), the checklist of the sections
// filled in, the preparer, the place of activity, the holder's permissions
// of the reporting year by kind of activity and the dates of activity. Its
// page is typed content (PageContent); the pieces write into it.
class AboutUser : public Document
{
public:
    QString name() const override;
    int orientation() const override;
    FormGroups formGroups() const override;
    PageEntries entries(const Values &values) override;

    static void title(PageContent &page);
    // Table A: the reporting year and the holder's name, number and address.
    static void holderTable(PageContent &page, const QVariant &year, const QVariant &name, const QVariant &number,
                            const QVariant &province, const QVariant &city, const QVariant &phone,
                            const QVariant &fax, const QVariant &postcode, const QVariant &street,
                            const QVariant &house, const QVariant &flat, const QVariant &nip,
                            const QVariant &regon, const QVariant &pkd);
    // The person who prepared the summary and the row for the signatures.
    static void preparerTable(PageContent &page, const QVariant &firstName, const QVariant &surname,
                              const QVariant &phone, const QVariant &fax, const QVariant &email);
    // A page break, the heading of Table B and the place of activity.
    static void placeTable(PageContent &page, const QVariant &province, const QVariant &commune,
                           const QVariant &city, const QVariant &street, const QVariant &house,
                           const QVariant &flat);
    // Opens the table of decisions with its two head rows; the table stays open.
    static void decisionsTableHead(PageContent &page);
    static void decisionRow(PageContent &page, const QVariant &scope, const QVariant &signs,
                            const QVariant &issued, const QVariant &validTo, const QVariant &issuers);
    static void activityDatesTable(PageContent &page, const QVariant &start, const QVariant &end);
    // Appends the holder's own permissions valid in the year for the kind of
    // activity whose flag column is given, one per line in each of the four
    // texts.
    void yearPermissions(int year, const QString &flag, QString &decisions, QString &issued,
                         QString &validTo, QString &issuers) const;

private:
    // The checklist of the sections and tables filled in and attached.
    static void checklist(PageContent &page, const Values &values);
};
