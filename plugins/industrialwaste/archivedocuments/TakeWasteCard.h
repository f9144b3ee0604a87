#pragma once

#include "Document.h"
#include "KestrionReportContent.h"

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
    // One typed page per consignment, captioned "Dokument N: code", or the
    // one page "Szablon" of the blank card. Each card is made from its
    // consignment when it is shown; the cards of the first waste (or of no
    // waste) are listed before the rest of the period is read
    // (Consignments::typedCards).
    PageEntries entries(const Values &values) override;

    // The blank card.
    static Kestrion::ReportContent blankCard();
    // The card of one consignment from its row of the working table, with
    // the look-ups of the run.
    static Kestrion::ReportContent card(const QSqlRecord &row, CardRecords &lookUps);

private:
    const bool m_blank;
};
