#pragma once

#include "Document.h"

// Section 1 of the annual summary for the voivodeship marshal: the waste
// holder's data (the newest row of users), the checklist of the sections
// filled in, the preparer, the place of activity, the holder's permissions
// of the reporting year by kind of activity and the dates of activity.
// Every piece that takes values escapes them.
class AboutUser : public Document
{
public:
    QString name() const override;
    int orientation() const override;
    FormGroups formGroups() const override;
    PageList prepare(const Values &values) override;

    QString title() const;
    // Table A: the reporting year and the holder's name, number and address.
    QString holderTable(const QVariant &year, const QVariant &name, const QVariant &number,
                        const QVariant &province, const QVariant &city, const QVariant &phone,
                        const QVariant &fax, const QVariant &postcode, const QVariant &street,
                        const QVariant &house, const QVariant &flat, const QVariant &nip,
                        const QVariant &regon, const QVariant &pkd) const;
    // The person who prepared the summary and the row for the signatures.
    QString preparerTable(const QVariant &firstName, const QVariant &surname, const QVariant &phone,
                          const QVariant &fax, const QVariant &email) const;
    // A page break, the heading of Table B and the place of activity.
    QString placeTable(const QVariant &province, const QVariant &commune, const QVariant &city,
                       const QVariant &street, const QVariant &house, const QVariant &flat) const;
    // Opens the table of decisions with its two head rows.
    QString decisionsTableHead() const;
    QString decisionRow(const QVariant &scope, const QVariant &signs, const QVariant &issued,
                        const QVariant &validTo, const QVariant &issuers) const;
    QString tableClose() const;
    QString activityDatesTable(const QVariant &start, const QVariant &end) const;
    // Appends the holder's own permissions valid in the year for the kind of
    // activity whose flag column is given, one per line in each of the four
    // texts.
    void yearPermissions(int year, const QString &flag, QString &decisions, QString &issued,
                         QString &validTo, QString &issuers) const;

private:
    // The checklist of the sections and tables filled in and attached.
    QString checklist(const Values &values) const;
};
