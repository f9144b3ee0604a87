#pragma once

#include "Document.h"

#include "KestrionReportContent.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>

class CardRecords;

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
    FormGroups formGroups() const override;
    QList<DatedRows> pageSources(const Values &values) const override;
    // One typed page per card, captioned "Dokument N: code". When the
    // records of a card disagree on their card number, the card gets none
    // and the user is told once, after the last card. An entry keeps its
    // group's key alone (CardGroupKey); the card is made from the group found
    // again when it is shown. The cards of no waste and of the lowest waste
    // are listed first, each by a fill of its own
    // (CardGroupKey::firstGroupFirst), so that the first card is shown as
    // soon as it is listed, made from its group's row as listed.
    PageEntries entries(const Values &values) override;

    // Makes the working table t__complex_take_waste_card anew with this
    // card's columns and fills it with the receipts and transfers of the
    // period that pass the filters ("AND ... " or empty); alongIndexes as
    // Consignments::fillWorkingTable takes it.
    static void fillConsignments(const QDate &from, const QDate &to, const QString &wasteFilter,
                                 const QString &ownerFilter, bool alongIndexes = false);

    // The message shown when cards could not be numbered.
    static QString numberingMessage();

private:
    // Fills `table` as fillConsignments fills the working table.
    static void fillTable(const QString &table, const QDate &from, const QDate &to, const QString &wasteFilter,
                          const QString &ownerFilter, bool alongIndexes);
    // The card groups of the working table in card order, each a row of the
    // group with its summed mass and year.
    static QString groupsStatement();
    // The card of one group of the period, with its card number and vehicles.
    static Kestrion::ReportContent groupCard(const QSqlRecord &group, CardRecords &lookUps,
                                             const QString &cardNumber, const QString &vehicles, const QDate &from,
                                             const QDate &to);
};
