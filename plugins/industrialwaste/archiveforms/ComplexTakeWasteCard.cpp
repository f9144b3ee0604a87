/*
 * Lists the collective cards of a period and writes each card's page from its group row. entries()
 * gives CardGroupKey::typedEntries the steps as callbacks: a fill of the working table for the
 * listing, a fill of a separate table for finding a group again, and groupCard() for the page.
 * Both fills go through fillTable(), so a card is made from rows selected by the same conditions
 * as the rows it was listed from. Those rows come from two sources brought to one set of columns:
 * waste records that are receipts and managements that are transfers.
 */
#include "ComplexTakeWasteCard.h"

#include "documents/RegisterPeriod.h"
#include "documents/WasteForm.h"

#include "ArchiveCardParties.h"
#include "ArchiveConsignments.h"
#include "ArchiveTransferPieces.h"
#include "collectivecards/CardGroupKey.h"
#include "collectivecards/CollectiveTransferCard.h"
#include "transfercards/CardRecords.h"
#include "transfercards/Consignments.h"

#include "PageContent.h"
#include "PageEntries.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include "RegisterKinds.h"

QString ComplexTakeWasteCard::name() const
{
    return QString::fromUtf8("Zbiorcza karta przekazania odpadów");
}

Document::FormGroups ComplexTakeWasteCard::formGroups() const
{
    return WasteForm::Wastes | WasteForm::Owners | WasteForm::Period;
}

QString ComplexTakeWasteCard::numberingMessage()
{
    return QString::fromUtf8("Program nie mógł nadać numerów wszystkim dokumentom. Aby nadać numer, należy "
                             "ujednolicić dane w polach „nr karty przekazania odpadu”.");
}

// The period and filters are read once, and the listing and the later page fills both work from
// them. The card callback captures the dates by value because it can run when a card is shown,
// after this method has returned and its locals are gone.
PageEntries ComplexTakeWasteCard::entries(const Values &values)
{
    QDate from;
    QDate to;
    // Sets both dates, so it has to come before the Listing is built from them.
    ArchiveConsignments::period(values, from, to);
    const CardGroupKey::Listing listed{from, to, Consignments::wasteFilter(values), Consignments::ownerFilter(values)};

    // An entry keeps its group's key; its card is made from the group found
    // again in a table of its own.
    return CardGroupKey::typedEntries(
            groupsStatement(), CardGroupKey::firstGroupFirst(CardGroupKey::Waste::NoneAsZero, listed),
            CardGroupKey::Waste::NoneAsZero, listed,
            [](const CardGroupKey::Listing &listing, bool alongIndexes) {
                fillConsignments(listing.from, listing.to, listing.wastes, listing.owners, alongIndexes);
            },
            QStringLiteral("t__complex_take_waste_card_page"),
            [](const QString &table, const CardGroupKey::Listing &listing) {
                // This fill takes the index path every time, while the listing fill above follows
                // the flag it is handed.
                fillTable(table, listing.from, listing.to, listing.wastes, listing.owners, true);
            },
            [from, to](const QSqlRecord &group, CardRecords &lookUps, const QString &number,
                       const QString &vehicles) { return groupCard(group, lookUps, number, vehicles, from, to); },
            numberingMessage());
}

// The expression for the waste has to agree with CardGroupKey::Waste::NoneAsZero in entries(): if
// one side kept NULL apart from 0, a listed key and its group would no longer match.
QString ComplexTakeWasteCard::groupsStatement()
{
    // NULL and 0 in a key column are one card, on the cards and in their
    // numbering alike.
    return CollectiveTransferCard::groupsOf(QLatin1String(Consignments::WorkingTable),
                                            QStringLiteral("ifnull(waste_id,0)"));
}

Kestrion::ReportContent ComplexTakeWasteCard::groupCard(const QSqlRecord &group, CardRecords &lookUps,
                                                        const QString &cardNumber, const QString &vehicles,
                                                        const QDate &from, const QDate &to)
{
    const QSqlRecord wasteRecord = lookUps.waste(group.value(QStringLiteral("waste_id")));
    PageContent page;
    ArchiveTransferPieces::collectiveCardHeader(
            page, ArchiveCardParties::ofRow(group, lookUps), cardNumber,
            group.value(QStringLiteral("year")).toInt());
    // Receipts are inserted without otherConfirm, so their NULL reads as 0 here and "TAK" stays
    // unticked.
    ArchiveTransferPieces::recoveryRequest(page, group.value(QStringLiteral("otherConfirm")).toInt());
    ArchiveTransferPieces::wasteCodeTable(page, wasteRecord.value(QStringLiteral("code")).toString(),
                                          wasteRecord.value(QStringLiteral("name")).toString());
    // The head opens the mass table and signatureRow() closes it, so the body is taken after that
    // call. A single row lies between them because the group already carries the summed mass.
    ArchiveTransferPieces::collectiveMassTableHead(page);
    ArchiveTransferPieces::centeredRow3(page, filledIn(QStringLiteral("od %1 do %2"), from, to),
                                        quantityText(group.value(QStringLiteral("sumWeight")), true), vehicles);
    ArchiveTransferPieces::signatureRow(page);
    return page.takeBody();
}

void ComplexTakeWasteCard::fillConsignments(const QDate &from, const QDate &to, const QString &wasteFilter,
                                            const QString &ownerFilter, bool alongIndexes)
{
    fillTable(QLatin1String(Consignments::WorkingTable), from, to, wasteFilter, ownerFilter, alongIndexes);
}

void ComplexTakeWasteCard::fillTable(const QString &table, const QDate &from, const QDate &to,
                                     const QString &wasteFilter, const QString &ownerFilter, bool alongIndexes)
{
    // The table of the single cards with the direction of each record
    // added: 0 a transfer, 1 a receipt. Along the indexes (a fill of one
    // waste) the transfers are found through their records, read by the
    // waste's index, not among every transfer of the register.
    const QString records = alongIndexes ? QStringLiteral("industrial_wastes p CROSS JOIN ")
                                         : QStringLiteral("industrial_wastes p, ");
    // One statement creates the table, one inserts the receipts and one the transfers. Their parts
    // are joined with + and not arg(), so {table} and %1 to %5 are still in the text when
    // Consignments::fillWorkingTable gets it. Each select matches its insert list by position: a
    // transfer puts x.date into originDate and x.weight into originWeight, but takes user_id and
    // waste_id from its record p. The CROSS JOIN in `records` makes SQLite keep p as the outer
    // loop; with the comma the planner is free to choose.
    const Consignments::Statements statements{
            QStringLiteral(
                    "CREATE TEMP TABLE IF NOT EXISTS '{table}' ('user_id' INTEGER,'ownerB_id' INTEGER,"
                    "'waste_id' INTEGER,'originDate' DATE,'industrialWasteOperationType_id' INTEGER,"
                    "'originWeight' REAL,'numberB' TEXT,'numberA' TEXT,'carNumber' TEXT,'ownerA_id' INTEGER,"
                    "'place_id' INTEGER,'otherConfirm' INTEGER,'id' INTEGER,'type' INTEGER)"),
            QStringLiteral(
                    "INSERT INTO {table}(user_id, ownerB_id, waste_id, originDate, "
                    "industrialWasteOperationType_id, originWeight, numberB, numberA, carNumber, ownerA_id, "
                    "place_id, id, type)select user_id, ownerB_id, waste_id, originDate, "
                    "industrialWasteOperationType_id, originWeight, numberB, numberA, carNumber, ownerA_id, "
                    "place_id, id, case when industrialWasteOperationType_id = 1 then 0 else 1 end from "
                    "industrial_wastes x %5WHERE ifnull(template,0)=0 and industrialWasteOperationType_id in "
                    "(2,8,9,10,11) and originDate between date('%1') AND date('%2') %3 %4"),
            QStringLiteral(
                    "INSERT INTO {table}(user_id, ownerB_id, waste_id, originDate, "
                    "industrialWasteOperationType_id, originWeight, numberB, numberA, carNumber, ownerA_id, "
                    "place_id, id, otherConfirm, type)select p.user_id, x.ownerB_id, p.waste_id, x.date, "
                    "x.industrialWasteManagementType_id, x.weight, x.otherNumberB, x.otherNumberA, "
                    "x.otherCarNumber, x.ownerA_id, x.place_id, x.id, x.otherConfirm, case when "
                    "industrialWasteManagementType_id = ")
                    + sqlId(Register::ManagementType::Transfer)
                    + QStringLiteral(" then 0 else 1 end from ")
                    + records
                    + QStringLiteral("industrial_waste_managements x %5WHERE ifnull(p.template,0)=0 and "
                                     "x.industrialWaste_id=p.id and x.industrialWasteManagementType_id=")
                    + sqlId(Register::ManagementType::Transfer)
                    + QStringLiteral(" and x.date between date('%1') AND date('%2') %3 %4")};
    // The conditions settle the direction: records are limited to operation types 2, 8, 9, 10 and
    // 11, so each gets type 1, and managements to Transfer, so each gets 0. The id column holds a
    // record's id for a receipt and a management's id for a transfer, so id 7 can occur twice, and
    // only id and type together point to one source row. BETWEEN includes both the first and the
    // last day.
    Consignments::fillWorkingTable(statements, from, to, wasteFilter, ownerFilter, alongIndexes, table);
}

QList<Document::DatedRows> ComplexTakeWasteCard::pageSources(const Values &values) const
{
    // The consignments: records and managements of the period.
    return RegisterPeriod::rows(values);
}
