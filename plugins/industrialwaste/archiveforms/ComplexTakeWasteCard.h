#pragma once

#include "Document.h"

#include <QDate>
#include <QString>

// The collective waste transfer card of the rules in force until the end of
// 2014 ("Zbiorcza karta przekazania odpadów"): the receipts and transfers of
// the period grouped into cards, one per waste, calendar year, record
// keeper, transporter, other holder, confirmation request, direction and
// place, each page the parties, the request, the waste, one row with the
// period, the summed mass and the vehicles, and the confirmation boxes.
class ComplexTakeWasteCard : public Document
{
public:
    // "Zbiorcza karta przekazania odpadów".
    QString name() const override;
    // Wastes, owners and the period.
    int formGroups() const override;
    // One page per card, captioned "Dokument N: code". When the records of
    // a card disagree on their card number, the card gets none and the user
    // is told once, after the last card.
    PageList prepare(const Values &values) override;
    // The same pages, each card made from its group when it is shown.
    PageEntries entries(const Values &values) override;

    // Makes the working table t__complex_take_waste_card anew with this
    // card's columns and fills it with the receipts and transfers of the
    // period that pass the filters ("AND ... " or empty).
    static void fillConsignments(const QDate &from, const QDate &to, const QString &wasteFilter,
                                 const QString &ownerFilter);

    // The message shown when cards could not be numbered.
    static QString numberingMessage();
};
