#pragma once

#include "Document.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>

class CardRecords;

// The waste transfer card of the rules in force until the end of 2014
// ("Karta przekazania odpadu"): one page per receipt or transfer of the
// period, each the parties, the request for a confirmation of recovery,
// the waste, one row with the date, the mass and the vehicle, and the
// confirmation boxes. Built with the blank flag it prints only the empty
// card ("Szablon").
class TakeWasteCard : public Document
{
public:
    explicit TakeWasteCard(const bool &blank);

    // "Karta przekazania odpadu".
    QString name() const override;
    // Wastes, owners and the period; none for the blank card.
    FormGroups formGroups() const override;
    QList<DatedRows> pageSources(const Values &values) const override;
    // One page per consignment, captioned "Dokument N: code", or the one page
    // "Szablon" of the blank card. Each card is made from its consignment when
    // it is shown.
    PageEntries entries(const Values &values) override;
    // The first card alone, found through the lowest waste that has one
    // (ArchiveConsignments::firstCard); none for the blank card.
    QString headPage(const Values &values, int rows) override;
    bool headIsWholePage() const override;

    // Makes the working table t__complex_take_waste_card anew with this
    // card's columns and fills it with the receipts and transfers of the
    // period that pass the filters ("AND ... " or empty); alongIndexes as
    // Consignments::fillWorkingTable takes it.
    static void fillConsignments(const QDate &from, const QDate &to, const QString &wasteFilter,
                                 const QString &ownerFilter, bool alongIndexes = false);
    // The markup of the blank card.
    static QString blankCard();

private:
    // The card of one consignment of the working table.
    static QString card(const QSqlRecord &row, CardRecords &lookUps);

    const bool m_blank;
};
