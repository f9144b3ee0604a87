/*
 * Turns a period's waste records and their transfer managements into collective cards, one page
 * per group. Consignments are first copied into a temporary table, then one SQL statement groups
 * and sums them, and each group row is printed as a card. The listing and the page shown later use
 * separate tables of the same columns, filled by the same code. The table is the shared state: a
 * fill replaces its rows, so the grouping statement sees only the latest fill and has to run after
 * it. Derived layouts supply the table's name, the header and the signature row.
 */
#include "CollectiveTransferCard.h"

#include "documents/RegisterPeriod.h"
#include "documents/WasteForm.h"

#include "CardGroupKey.h"
#include "CardGroups.h"

#include "transfercards/CardRecords.h"
#include "transfercards/Consignments.h"
#include "transfercards/TransferCard.h"
#include "transfercards/TransferCardPieces.h"

#include "PageContent.h"
#include "PageEntries.h"
#include "Sql.h"
#include "TableCell.h"
#include "frame/SourceText.h"

#include <QSqlQuery>
#include <QStringList>

#include "RegisterKinds.h"

// Needed when a group counts more than one distinct number. A consignment without a number counts
// as the empty one, so a group holding "12/3" and a blank already disagrees.
const char *const CollectiveTransferCard::NumberingMessage =
        "Program nie mógł nadać numerów karty przekazania wszystkim dokumentom. Aby nadać numer, należy "
        "ujednolicić dane w polach „nr karty przekazania odpadu”. Zmiany należy wprowadzić w zakładce "
        "„Odpady”.";

int CollectiveTransferCard::orientation() const
{
    return 1;
}

Document::FormGroups CollectiveTransferCard::formGroups() const
{
    return WasteForm::Wastes | WasteForm::Owners | WasteForm::Period |
            WasteForm::CollectiveCardNote | WasteForm::WholeMonthNote |
            WasteForm::PeriodChoices;
}

PageEntries CollectiveTransferCard::entries(const Values &values)
{
    QDate from;
    QDate to;
    // Has to run before the listing below is built, as the listing copies both dates.
    Consignments::period(values, from, to);
    // The members are set by position and both filters are plain strings, so swapping them would
    // still compile, yet the narrowing to one group treats wastes and owners differently.
    const CardGroupKey::Listing listed{from, to, Consignments::wasteFilter(values), Consignments::ownerFilter(values)};

    // An entry keeps its group's key; its card is made from the group found
    // again in a table of the layout's columns of its own.
    return CardGroupKey::typedEntries(
            groupsStatement(), CardGroupKey::firstGroupFirst(CardGroupKey::Waste::AsIs, listed),
            CardGroupKey::Waste::AsIs, listed,
            [this](const CardGroupKey::Listing &listing, bool alongIndexes) {
                // Runs once for each part of the list and refills the table that groupsStatement()
                // reads; the previous part's rows are gone afterwards.
                fillConsignments(listing.from, listing.to, listing.wastes, listing.owners, alongIndexes);
            },
            tableName() + QStringLiteral("_page"),
            [this](const QString &table, const CardGroupKey::Listing &listing) {
                // Fills the separate "_page" table, so finding one group again does not wipe the
                // working table the listing reads. The filling goes along the indexes, since the
                // listing passed here is narrowed to about one group.
                fillTable(table, listing.from, listing.to, listing.wastes, listing.owners, true);
            },
            [this](const QSqlRecord &group, CardRecords &records, const QString &number, const QString &vehicles) {
                // Runs when a page is shown, which can be after this method has returned; the
                // lambdas hold this, so the layout object must live as long as its entries.
                return groupCard(group, records, number, vehicles);
            },
            text(NumberingMessage));
}

QString CollectiveTransferCard::groupsStatement() const
{
    // NULL and 0 in a key column are one group, as the card numbers read them.
    return groupsOf(tableName(), QStringLiteral("waste_id"));
}

// The key includes the year, so consignments of 2018-12-30 and 2019-01-02 make two cards even when
// all else is equal. firstConsignment joins date and kind as text, with the kind padded to three
// digits so that text order equals number order: "2019-03-05 002" comes before "2019-03-05 010",
// while unpadded "10" would come before "2". The waste expression goes into both the added columns
// and GROUP BY, and the two must stay the same. Adding another min() or max() would unsettle which
// row the plain columns come from.
QString CollectiveTransferCard::groupsOf(const QString &table, const QString &waste)
{
    // The one min() makes SQLite take a group's other columns from the row
    // it picks; without it they came from whichever row was read last.
    return filledIn(QStringLiteral("SELECT *, SUM(originWeight) as sumWeight, strftime('%Y',originDate) as year, "
                                   "MIN(printf('%s %03d', originDate, industrialWasteOperationType_id)) AS firstConsignment, ")
                            + CardGroups::columns(waste)
                            + QStringLiteral(" FROM %1 GROUP BY %2, year, ifnull(user_id,0), ifnull(ownerA_id,0), "
                                   "ifnull(ownerB_id,0), ifnull(otherConfirm,0), type, ifnull(place_id,0) "
                                   "ORDER BY waste_id, ownerB_id, originDate, industrialWasteOperationType_id, year, "
                                   "ifnull(user_id,0), ifnull(ownerA_id,0), ifnull(otherConfirm,0), type, "
                                   "ifnull(place_id,0)"),
                    table, waste);
}

Kestrion::ReportContent CollectiveTransferCard::groupCard(const QSqlRecord &group, CardRecords &records,
                                                          const QString &number, const QString &vehicles) const
{
    TransferCardHeaderTexts parties = cardParties(group, records.user(group.value(QStringLiteral("user_id"))),
                                                  records.owner(group.value(QStringLiteral("ownerA_id"))),
                                                  records.owner(group.value(QStringLiteral("ownerB_id"))));
    // Number and year are set after cardParties(), which blanks both. The number is empty when the
    // group's consignments disagree on it.
    parties.cardNumber = number;
    parties.year = group.value(QStringLiteral("year")).toInt();
    const QSqlRecord wasteRecord = records.waste(group.value(QStringLiteral("waste_id")));
    // This is the date of the group's earliest consignment, so a group with consignments of 5
    // March and 2 April prints March beside the sum of both.
    const QDate date = group.value(QStringLiteral("originDate")).toDate();

    PageContent page;
    collectiveCardHeader(page, parties);
    infectiousWasteRequestTable(page);
    TransferCardPieces::wasteCodeKindTable(page, wasteRecord.value(QStringLiteral("code")).toString(),
                                           wasteRecord.value(QStringLiteral("name")).toString());
    // The head, the mass row and the signature row make up one table, which the signature row
    // closes, so their order is fixed and nothing that opens a table of its own may come between
    // them.
    TransferCardPieces::transferMassTableHead(page);
    TransferCardPieces::transferMassRow(
            page, QLatin1Char(' ') + monthName(date.isValid() ? date.month() : 0) + QLatin1Char(' '),
            quantityText(group.value(QStringLiteral("sumWeight")), true), vehicles);
    collectiveSignatureRow(page);
    return page.takeBody();
}

// The set is sorted and free of duplicates, so the text does not depend on the order the
// consignments were read in; "WA 1" and "KR 2" print as "KR 2, WA 1". An empty set gives an empty
// text.
QString CollectiveTransferCard::vehicleWords(const std::set<QString> &vehicles)
{
    QStringList texts;
    for (const QString &vehicle : vehicles)
        texts.append(vehicle);
    return texts.join(QStringLiteral(", "));
}

void CollectiveTransferCard::fillConsignments(const QDate &from, const QDate &to,
                                              const QString &wasteFilter,
                                              const QString &ownerFilter, bool alongIndexes) const
{
    fillTable(tableName(), from, to, wasteFilter, ownerFilter, alongIndexes);
}

// Both filters are pasted as SQL into the two inserts, so the columns they name must resolve in
// each select. The texts for %5 and %6 stand directly before a keyword, so one that is not empty
// must end with a space.
void CollectiveTransferCard::fillTable(const QString &table, const QDate &from, const QDate &to,
                                       const QString &wasteFilter, const QString &ownerFilter,
                                       bool alongIndexes) const
{
    // An invalid date gives an empty text, and the period then holds nothing.
    const QString first = from.toString(QStringLiteral("yyyy-MM-dd"));
    const QString last = to.toString(QStringLiteral("yyyy-MM-dd"));
    // Empty when filling along the indexes; the second insert then takes its own join text in this
    // place instead.
    const QString scan = alongIndexes ? QString() : Consignments::tableScan(from, to);
    execute(filledIn(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS '%1' ('user_id' INTEGER,'ownerB_id' INTEGER,"
                                    "'waste_id' INTEGER,'originDate' DATE,'industrialWasteOperationType_id' INTEGER,"
                                    "'originWeight' REAL,'numberB' TEXT,'numberA' TEXT,'carNumber' TEXT,"
                                    "'ownerA_id' INTEGER,'place_id' INTEGER,'otherConfirm' INTEGER,'id' INTEGER,"
                                    "'type' INTEGER)"),
                     table));
    // The temporary table outlives a single fill on its connection, so without this the previous
    // rows would be summed again.
    execute(filledIn(QStringLiteral("DELETE FROM '%1'"), table));
    // Takes the waste records themselves, dated by originDate; a NULL template counts as 0 and is
    // kept. otherConfirm is not filled and stays NULL, which the grouping reads as 0. The rows
    // stored here get type 1 and those of the next insert type 0, so a group never mixes the two
    // sources.
    execute(filledIn(QStringLiteral(
                             "INSERT INTO %1(user_id, ownerB_id, waste_id, originDate, "
                             "industrialWasteOperationType_id, originWeight, numberB, numberA, carNumber, "
                             "ownerA_id, place_id, id, type)select user_id, ownerB_id, waste_id, originDate, "
                             "industrialWasteOperationType_id, originWeight, numberB, numberA, carNumber, "
                             "ownerA_id, place_id, id, case when industrialWasteOperationType_id = 1 then 0 else 1 "
                             "end from industrial_wastes x %6WHERE ifnull(template,0)=0 and "
                             "industrialWasteOperationType_id in (2,8,9,10,11) and originDate between date('%2') "
                             "AND date('%3') %4 %5ORDER BY id"),
                     table, first, last, wasteFilter, ownerFilter, scan));
    // Adds one row per transfer management, so one waste record can give several. Company and
    // waste come from the parent record, while date, weight, owners, numbers and vehicle come from
    // the management. The period tests the management's date, so a parent dated outside it still
    // contributes. place_id stays NULL and is grouped as 0. The id is the management's and may
    // equal one from the first insert, so id alone does not identify a row.
    execute(filledIn(QStringLiteral(
                             "INSERT INTO %1(user_id, ownerB_id, waste_id, originDate, "
                             "industrialWasteOperationType_id, originWeight, numberB, numberA, carNumber, "
                             "ownerA_id, id, otherConfirm, type)select p.user_id, x.ownerB_id, p.waste_id, x.date, "
                             "x.industrialWasteManagementType_id, x.weight, x.otherNumberB, x.otherNumberA, "
                             "x.otherCarNumber, x.ownerA_id, x.id, x.otherConfirm, case when "
                             "industrialWasteManagementType_id = ")
                                     + sqlId(Register::ManagementType::Transfer)
                                     + QStringLiteral(" then 0 else 1 end from industrial_wastes p, "
                             "industrial_waste_managements x %6WHERE ifnull(p.template,0)=0 and "
                             "x.industrialWaste_id=p.id and x.industrialWasteManagementType_id=")
                                     + sqlId(Register::ManagementType::Transfer)
                                     + QStringLiteral(" and x.date between "
                             "date('%2') AND date('%3') %4 %5ORDER BY x.id"),
                     table, first, last, wasteFilter, ownerFilter,
                     alongIndexes ? Consignments::managementsOfOneWaste() : scan));
}

TransferCardHeaderTexts CollectiveTransferCard::cardParties(const QSqlRecord &group,
                                                            const QSqlRecord &user,
                                                            const QSqlRecord &transporter,
                                                            const QSqlRecord &counterpart)
{
    // The holders are those of a single transfer card; the collective card
    // settles its number and year for the whole group.
    TransferCardHeaderTexts texts = TransferCard::headerTexts(group, user, transporter, counterpart);
    // The group row carries the columns of a single consignment, whose number must not stand for
    // the whole group; the caller sets both fields afterwards.
    texts.cardNumber.clear();
    texts.year = QVariant();
    return texts;
}

void CollectiveTransferCard::infectiousWasteRequestTable(PageContent &page)
{
    // The register keeps no answer to this request (its otherConfirm asks
    // for the confirmation of recovery or recycling): both boxes stay empty,
    // as on the single transfer card.
    TransferCardPieces::requestTable(page, text("Wnioskuję o wydanie dokumentu potwierdzającego unieszkodliwienie "
                                                 "zakaźnych odpadów medycznych lub zakaźnych odpadów weterynaryjnych"),
                                            {QStringLiteral("TAK"), QStringLiteral("NIE")}, {0, 0});
}

// Also takes the grouped column, where the car numbers of all counted consignments are joined by
// commas: "wa 1,kr 2,WA 1" gives "KR 2" and "WA 1". Spaces inside a number are kept, so "WA1" and
// "WA 1" count as two vehicles.
void CollectiveTransferCard::addVehicles(std::set<QString> &vehicles, const QString &carNumber)
{
    for (const QString &part : carNumber.split(QLatin1Char(','))) {
        // Trimmed before the empty test, so a part of blanks only is dropped as well.
        const QString vehicle = part.trimmed().toUpper();
        if (!vehicle.isEmpty())
            vehicles.insert(vehicle);
    }
}

void CollectiveTransferCard::headerStart(PageContent &page, const TransferCardHeaderTexts &texts)
{
    TransferCard::titleTable(page, texts);
    page.beginTable();
    TransferCard::holderRow(page, texts, TransferCard::HolderCaption::WithName);
    TransferCard::placeAndNumberRows(page, texts);
}

// Expects the table left open by headerStart(), with any rows the layout added in between already
// ended.
void CollectiveTransferCard::headerEnd(PageContent &page, const TransferCardHeaderTexts &texts)
{
    page.endTable();
    page.beginTable();
    page.beginRow();
    page.cell(TableCell().width(32).shaded(), text("Posiadacz odpadów, któremu należy przekazać odpad"));
    TransferCard::receivingCell(page, texts);
    page.endRow();
    page.beginRow();
    page.cell(TableCell::label(), text("Rodzaj procesu przetwarzania, któremu powinien zostać poddany odpad"));
    // The empty cell keeps this row at two columns, like the row above it.
    page.cell(TableCell(), QString());
    page.endRow();
    page.endTable();
}

QList<Document::DatedRows> CollectiveTransferCard::pageSources(const Values &values) const
{
    // The consignments: records and managements of the period.
    return RegisterPeriod::rows(values);
}
