#pragma once

#include "transfercards/TransferCardHeaderTexts.h"

#include "Document.h"

#include "KestrionReportContent.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <set>

class CardRecords;
class PageContent;

// The collective waste transfer card ("Zbiorcza karta przekazania
// odpadów"): the receipts and transfers of the period grouped into cards,
// one per waste, calendar year, company, transporter, other holder,
// confirmation, direction and place, each page the header with the three
// holders, the infectious-waste request, the waste, one row with the
// month, the summed mass and the vehicles, and the signature boxes.
//
// The layouts before 1 May 2019 and until 31 December 2019 derive from this
// class; they differ in their header, their signature row and the working
// table each fills.
class CollectiveTransferCard : public Document
{
public:
    // Landscape.
    int orientation() const override;
    // Wastes, owners, the period with its five choices and the two notices.
    FormGroups formGroups() const override;
    QList<DatedRows> pageSources(const Values &values) const override;
    // One typed page per card group, captioned "Dokument N: code". When the
    // consignments of a card disagree on their card number, the card gets none
    // and the user is told once, after all pages are built. An entry keeps
    // its group's key alone (CardGroupKey); the card is made from the group
    // found again when it is shown. The cards of no waste and of the lowest
    // waste are listed first, each by a fill of its own
    // (CardGroupKey::firstGroupFirst), so that the first card is shown as
    // soon as it is listed, made from its group's row as listed.
    PageEntries entries(const Values &values) override;

    // Fills the layout's working table with the receipts and transfers of
    // the period that pass the filters ("AND ... " or empty).
    void fillConsignments(const QDate &from, const QDate &to, const QString &wasteFilter,
                          const QString &ownerFilter, bool alongIndexes = false) const;

    // The header of one card: the holders' texts, the card number and the
    // year of its consignments, as they print.
    virtual void collectiveCardHeader(PageContent &page, const TransferCardHeaderTexts &texts) const = 0;
    // The signature boxes; they close the mass table.
    virtual void collectiveSignatureRow(PageContent &page) const = 0;

    // The holders of a card group: a transfer (type 1) sends from the
    // company to the other holder, a receipt the other way round; the
    // transporter always stands in the middle. No card number, no year.
    static TransferCardHeaderTexts cardParties(const QSqlRecord &group, const QSqlRecord &user,
                                                const QSqlRecord &transporter,
                                                const QSqlRecord &counterpart);
    // The request for a document confirming the neutralisation of
    // infectious waste, with both boxes empty: the register keeps no answer.
    static void infectiousWasteRequestTable(PageContent &page);
    // Adds the vehicles of one consignment's car number to the set:
    // trimmed, upper-cased, split at commas, empty parts left out.
    static void addVehicles(std::set<QString> &vehicles, const QString &carNumber);
    // The vehicles of a card as they print, joined by ", ".
    static QString vehicleWords(const std::set<QString> &vehicles);

    // The message shown when cards could not be numbered.
    static const char *const NumberingMessage;

    // The card groups of a working table of consignments in card order,
    // grouped by the waste column `waste` and the rest of their key. A
    // group's date and kind are those of its earliest consignment (of a
    // day, of the lowest kind), whatever order the table holds its rows in;
    // groups alike in waste, holder, date and kind follow their key.
    static QString groupsOf(const QString &table, const QString &waste);

protected:
    // The card groups of the working table in card order.
    QString groupsStatement() const;
    // The card of a group with its number and vehicles as they print, of
    // the calendar year of its consignments (a group holds those of one year).
    Kestrion::ReportContent groupCard(const QSqlRecord &group, CardRecords &records, const QString &number,
                      const QString &vehicles) const;
    // The working table of the layout.
    virtual QString tableName() const = 0;
    // Fills `table`, made as the working table where missing, as
    // fillConsignments fills the working table.
    void fillTable(const QString &table, const QDate &from, const QDate &to, const QString &wasteFilter,
                   const QString &ownerFilter, bool alongIndexes) const;

    // The header pieces both layouts print alike: the title with the card
    // number and year, then the holder table up to its registry row, left
    // open for the layout's tax-number row.
    static void headerStart(PageContent &page, const TransferCardHeaderTexts &texts);
    // The end of the holder table, then the holder to whom the waste goes
    // and the blank processing cell.
    static void headerEnd(PageContent &page, const TransferCardHeaderTexts &texts);
};
