/*
 * Builds the equipment cards of a period, or one blank form. entries() first collects the distinct
 * keys of waste, kind and user, then reads the produced entries of all the cards in a single
 * query, hashed by the same key text, and card() writes one page per key. Within a page,
 * processingRows() prepares one grouping query and managementRows() runs it once per entry,
 * turning each group of managements into a table row. The table heads leave their table open; the
 * caller adds the rows and ends it before the next table.
 */
#include "ElectricWasteCard.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "CardActivities.h"
#include "transfercards/Consignments.h"

#include "PageContent.h"
#include "PageEntries.h"
#include "Sql.h"
#include "TableCell.h"
#include "Variants.h"
#include "frame/SourceText.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QString holderTitle()
{
    return text("Adres posiadacza odpadów");
}

// The padding of the card's tables: their cells closer together than the
// report's default.
constexpr int TablePadding = 3;

// A key column as text, with NULL apart from every id.
QString keyPart(const QVariant &value)
{
    // A stored 0 gives "0" and NULL gives "-", so records without a user and records of user 0 go
    // to different cards.
    return Variants::isNull(value) ? QStringLiteral("-") : QString::number(value.toLongLong());
}

// Transfer to another holder, disposal, recovery or recycling; the rest is
// kept as the holder's own management.
enum ManagementType { Transfer = 1, Disposal = 3, Recovery = 4 };

} // namespace

ElectricWasteCard::ElectricWasteCard(const bool &blank)
    : m_blank(blank)
{
}

QString ElectricWasteCard::name() const
{
    return text("Karta ewidencji zużytego sprzętu elektrycznego i elektronicznego");
}

int ElectricWasteCard::orientation() const
{
    return 1;
}

Document::FormGroups ElectricWasteCard::formGroups() const
{
    return m_blank ? FormGroups() : WasteForm::Wastes | WasteForm::Period;
}

PageEntries ElectricWasteCard::entries(const Values &values)
{
    PageEntries pages;
    if (m_blank) {
        // The blank form needs neither the period nor the database, so it returns before both.
        pages.append(QStringLiteral("Szablon"), blankCard());
        return pages;
    }

    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateYear(from, to);

    // A card per waste, kind of equipment and user, in the order of their
    // first records.
    QSqlQuery records;
    // The waste filter is spliced into the text, while the dates are bound to the two placeholders
    // in order. Sorting by id last, and not by user, is what puts the users of one waste and kind
    // in the order of their first records.
    records.prepare(QStringLiteral("SELECT waste_id, electronicProduct_id, user_id FROM industrial_wastes "
                                   "WHERE ifnull(template,0)=0 AND electronicProduct_id IS NOT NULL "
                                   "AND originDate>=? AND originDate<=? ")
                    + Consignments::wasteFilter(values)
                    + QStringLiteral("ORDER BY waste_id, electronicProduct_id, id"));
    // Bound as yyyy-MM-dd, whose text order is also the date order, so the comparison in SQL works
    // on text; the first and the last day both count.
    records.addBindValue(from.toString(Qt::ISODate));
    records.addBindValue(to.toString(Qt::ISODate));
    if (!Sql::exec(records))
        return pages;
    QList<CardKey> keys;
    // A set is needed because equal keys need not be neighbours. For one waste and kind, records
    // 10, 11 and 12 of users 2, 1 and 2 open the card of user 2, then that of user 1, and the
    // third is skipped since its key is already in the set.
    QSet<QString> opened;
    while (Sql::next(records)) {
        const CardKey key{records.value(0), records.value(1), records.value(2)};
        // This local hides the text() helper for the rest of the loop body.
        const QString text = keyText(key);
        if (opened.contains(text))
            continue;
        opened.insert(text);
        keys.append(key);
    }
    if (keys.isEmpty())
        return pages;
    // Read after the check for empty keys, so a period without cards costs no second query. It has
    // to use the same period and wastes as the query above, or cards would miss entries.
    const QHash<QString, QList<QSqlRecord>> entries = producedEntries(values, from, to);
    for (const CardKey &key : std::as_const(keys)) {
        // The number comes from the pages added so far, so the first card is "Dokument 1". A key
        // without produced entries gets an empty list and still has its page, with the table heads
        // and no rows.
        pages.append(filledIn(QStringLiteral("Dokument %1"), int(pages.size() + 1)),
                     card(key, from, to, entries.value(keyText(key))));
    }
    return pages;
}

QString ElectricWasteCard::keyText(const CardKey &key)
{
    // Waste 12, kind 5 and no user give "12|5|-". The separator keeps 1 and 25 from reading like
    // 12 and 5.
    return keyPart(key.waste) + QLatin1Char('|') + keyPart(key.kind) + QLatin1Char('|') + keyPart(key.user);
}

QHash<QString, QList<QSqlRecord>> ElectricWasteCard::producedEntries(const Values &values, const QDate &from,
                                                                   const QDate &to)
{
    // Every card's records of the period with a kind of equipment, by date
    // and number, and each record's entries by date and number: what each
    // card lists, read at once for all the cards.
    QHash<QString, QList<QSqlRecord>> entries;
    QSqlQuery rows;
    // Each row is copied into the hash as it is read and the query never steps back, so Qt need
    // not cache the result.
    rows.setForwardOnly(true);
    // The card's own columns get aliases because e.waste_id is another value, the waste that the
    // processing produced; managementRows() reads id, waste_id and weight of the entry by these
    // names. Both tables have a waste_id, so the filter has to name p.waste_id to be unambiguous.
    rows.prepare(QStringLiteral("SELECT p.waste_id AS cardWaste, p.electronicProduct_id AS cardKind, "
                                "p.user_id AS cardUser, e.id, e.waste_id, e.weight "
                                "FROM industrial_wastes p JOIN industrial_waste_electronics e "
                                "ON e.industrialWaste_id=p.id "
                                "WHERE p.originDate>=? AND p.originDate<=? AND ifnull(p.template,0)=0 "
                                "AND p.electronicProduct_id IS NOT NULL ")
                 + Consignments::idFilter(values, ParameterKeys::Wastes, "p.waste_id")
                 + QStringLiteral("ORDER BY p.originDate ASC, p.id ASC, e.date ASC, e.id ASC"));
    rows.addBindValue(from.toString(Qt::ISODate));
    rows.addBindValue(to.toString(Qt::ISODate));
    // After a failed query the hash is empty, and the cards are still made, without processing
    // rows.
    if (!Sql::exec(rows))
        return entries;
    // Appending keeps the order of the query within each card, although the hash itself has no
    // order.
    while (Sql::next(rows))
        entries[keyText({rows.value(0), rows.value(1), rows.value(2)})].append(rows.record());
    return entries;
}

Kestrion::ReportContent ElectricWasteCard::blankCard() const
{
    // Every value is written by hand in the line of its caption or in the
    // empty paragraph under it.
    const QString empty = QStringLiteral("");
    PageContent page;
    equipmentCardHeader(page, empty, empty, empty, empty, empty, empty, QDate(), QDate());
    // An empty record leaves the address values blank and the four activity boxes unticked.
    CardActivities::holderBlocks(page, QSqlRecord(), holderTitle(), TablePadding);
    equipmentCollectionTableHead(page);
    for (int row = 0; row < 3; ++row)
        equipmentCollectionRow(page, empty, empty, empty, empty, empty, empty, empty, empty);
    page.endTable();
    equipmentProcessingTableHead(page);
    for (int row = 0; row < 3; ++row)
        page.plainRow(QVariantList(ProcessingColumnCount, empty));
    page.endTable();
    return page.takeBody();
}

Kestrion::ReportContent ElectricWasteCard::card(const CardKey &key, const QDate &from, const QDate &to,
                                                const QList<QSqlRecord> &entries) const
{
    // The key holds database values, so a NULL waste becomes 0 here and is looked up as id 0.
    const QSqlRecord waste = Document::waste(key.waste.toInt());
    const QSqlRecord kind = electronicProduct(key.kind.toInt());
    // The equipment group is the parent of the kind in the same table, so it can be looked up only
    // after the kind.
    const QSqlRecord group = electronicProduct(kind.value(QStringLiteral("parent_id")).toInt());
    // The processor, the addresses and the activities come from the user who keeps the records of
    // this card, so two users with the same waste and kind get cards with different holders.
    const QSqlRecord holder = user(key.user.toInt());
    const auto field = [&holder](const char *column) {
        return holder.value(QLatin1String(column));
    };
    const QString kindText = filledIn(QStringLiteral("%1 %2"), kind.value(QStringLiteral("index")),
                                      kind.value(QStringLiteral("name")));
    const QString groupText = filledIn(QStringLiteral("%1 %2"), group.value(QStringLiteral("index")),
                                       group.value(QStringLiteral("name")));
    const QString person = filledIn(QStringLiteral("%1 %2"), field("personFirstName"), field("personSecondName"));

    PageContent page;
    // The kind goes before the group in the arguments, although the header prints the group first;
    // both are texts, so the compiler would not notice a swap.
    equipmentCardHeader(page, field("baseName"), field("baseNumber"), waste.value(QStringLiteral("code")),
                        waste.value(QStringLiteral("name")), kindText, groupText, from, to);
    CardActivities::holderBlocks(page, holder, holderTitle(), TablePadding);
    // The card lists no collection: its table stands with its head only.
    equipmentCollectionTableHead(page);
    page.endTable();
    equipmentProcessingTableHead(page);
    processingRows(page, entries, person);
    page.endTable();
    return page.takeBody();
}

void ElectricWasteCard::processingRows(PageContent &page, const QList<QSqlRecord> &entries,
                                       const QString &person) const
{
    // One group per type, card number, method and calendar month. The one
    // min() makes SQLite take a group's other columns, its date among them,
    // from its earliest management, not from whichever it read last.
    QSqlQuery groups;
    // Two transfers under one card number and method, 0.2 on 5 March and 0.3 on 20 March of one
    // year, give one row with the mass 0.5 and the date 5 March. firstDay is not read anywhere,
    // yet it has to stay for its min(), and a second min() or max() would leave open which record
    // supplies the other columns. GROUP BY treats NULLs as equal, so managements without a method
    // fall together, and SQLite sorts them first.
    groups.prepare(QStringLiteral(
            "SELECT strftime('%Y-%m',`date`) AS month, SUM(weight) AS sumWeight, "
            "SUM(weightPartA) AS sumWeightPartA, SUM(weightPartB) AS sumWeightPartB, "
            "MIN(`date`) AS firstDay, * "
            "FROM industrial_waste_managements WHERE industrialWasteElectronic_id=? "
            "GROUP BY industrialWasteManagementType_id, otherNumberA, otherNumberB, "
            "neutralizationMethod_id, month "
            "ORDER BY neutralizationMethod_id, date ASC, otherNumberB ASC, otherNumberA ASC"));
    // The prepared query is shared by the entries, which saves parsing it again for each one.
    for (const QSqlRecord &entry : entries)
        managementRows(page, groups, entry, person);
}

void ElectricWasteCard::managementRows(PageContent &page, QSqlQuery &groups, const QSqlRecord &entry,
                                       const QString &person) const
{
    // Qt starts positional binding anew after each execution, so this replaces the id of the
    // previous entry.
    groups.addBindValue(entry.value(QStringLiteral("id")).toLongLong());
    // A failure costs the rows of this entry alone; processingRows() goes on with the next.
    if (!Sql::exec(groups))
        return;
    const QSqlRecord waste = Document::waste(entry.value(QStringLiteral("waste_id")).toInt());
    const QVariant produced = entry.value(QStringLiteral("weight"));
    // The produced waste and its mass belong to the entry, not to a management, so they are
    // printed on its first row only. With three groups the mass appears once, and adding up the
    // column does not count it three times.
    bool first = true;
    while (Sql::next(groups)) {
        const auto value = [&groups](const char *column) {
            return groups.value(QLatin1String(column));
        };
        const int type = value("industrialWasteManagementType_id").toInt();
        const QString date = value("date").toString();
        // The method's name is looked up for recovery and disposal only, the two types that have a
        // column for it.
        const QString method = (type == Recovery || type == Disposal)
                ? simpleValue(QStringLiteral("neutralization_methods"), QStringLiteral("name"),
                              value("neutralizationMethod_id").toInt()).toString()
                : QString();
        QString cardNumber = filledIn(QStringLiteral("%1/%2"), value("otherNumberA"), value("otherNumberB"));
        // With both parts empty only the slash is left, which would look like a number. A number
        // with one part, such as "12/", is kept.
        if (cardNumber == QLatin1String("/"))
            cardNumber.clear();
        // The cells are set by column name, and those not set below stay invalid variants, so the
        // order of the assignments does not matter but the enum has to follow the order of the
        // table head.
        QVariantList row(ProcessingColumnCount);
        // The groups are formed by year and month, but only the month's number goes to
        // monthName(), so the same month of two years gives two separate rows. A date that cannot
        // be parsed passes 0.
        row[ProcessingMonth] = monthName(QDate::fromString(date, Qt::ISODate).month());
        if (first) {
            row[WasteCode] = waste.value(QStringLiteral("code"));
            row[WasteKind] = waste.value(QStringLiteral("name"));
            if (!Variants::isNull(produced))
                row[ProducedMass] = produced.toDouble();
        }
        // Each type except Transfer counts as own management, including those without a method
        // column. One group's mass therefore stands either here or under the transfer, not in
        // both.
        if (type != Transfer)
            row[OwnMass] = quantityText(value("sumWeight"), true);
        if (type == Recovery)
            row[RecoveryMethod] = method;
        if (type == Disposal)
            row[DisposalMethod] = method;
        // The two masses for reuse are summed over the group like the weight and written for each
        // type.
        row[ReusedEquipmentMass] = quantityText(value("sumWeightPartA"), true);
        row[ReusedPartsMass] = quantityText(value("sumWeightPartB"), true);
        if (type == Transfer) {
            // This is the day of the group's earliest transfer, while the mass beside it covers
            // all the transfers of the group.
            row[TransferDate] = date;
            row[TransferredMass] = quantityText(value("sumWeight"), true);
        }
        row[TransferCardNumber] = cardNumber;
        row[Author] = person;
        page.plainRow(row);
        first = false;
    }
}

void ElectricWasteCard::equipmentCardHeader(PageContent &page, const QVariant &processorName,
                                            const QVariant &registryNumber, const QVariant &wasteCode,
                                            const QVariant &wasteKind, const QVariant &equipmentKind,
                                            const QVariant &equipmentGroup, const QDate &dateFrom,
                                            const QDate &dateTo) const
{
    // The title cell of 50 and two quarters set three columns; in the rows below, a single cell
    // stands under the title and a pair under both quarters.
    const TableCell quarter = TableCell().width(25);
    const TableCell pair = TableCell().colSpan(2);
    page.beginTable(1, TablePadding);
    page.beginRow();
    page.cell(TableCell().width(50).boldText().alignText(TableCell::Align::Center),
              text("KARTA EWIDENCJI ZUŻYTEGO SPRZĘTU ELEKTRYCZNEGO I ELEKTRONICZNEGO"));
    page.cell(quarter, QStringLiteral("Nr karty"));
    page.cell(quarter, filledIn(QStringLiteral("od %1 do %2"), dateFrom, dateTo));
    page.endRow();
    page.beginRow();
    page.cell(TableCell(), QStringLiteral("Kod odpadu ") + valueText(wasteCode));
    page.cell(pair, QStringLiteral("Rodzaj odpadu ") + valueText(wasteKind));
    page.endRow();
    page.beginRow();
    page.cell(TableCell(), text("Numer i nazwa grupy sprzętu ") + valueText(equipmentGroup));
    page.cell(pair, text("Numer i nazwa rodzaju sprzętu ") + valueText(equipmentKind));
    page.endRow();
    page.beginRow();
    page.captionedCell(TableCell(), text("Prowadzący zakład przetwarzania"), processorName);
    page.captionedCell(pair, QStringLiteral("Nr rejestrowy"), registryNumber);
    page.endRow();
    page.endTable();
}

void ElectricWasteCard::equipmentCollectionTableHead(PageContent &page) const
{
    const auto card = [&page] { page.cell(TableCell(), QStringLiteral("Nr karty")); };
    const auto mass = [&page] { page.cell(TableCell(), QStringLiteral("Masa [Mg]")); };
    page.beginTable(1, TablePadding);
    CardActivities::collectionTitleRow(page, CollectionColumnCount);
    page.beginRow(PageContent::HeadRow);
    // The row covers eight columns: 1 for the month, 4 for the equipment taken in, 2 for the
    // transfer and 1 for own processing. The next row therefore needs cells only under the 4, as
    // the other spans still reach into it.
    page.cell(TableCell().rowSpan(3), text("Miesiąc"));
    page.cell(TableCell().colSpan(4), text("Przyjęte"));
    page.cell(TableCell().colSpan(2).rowSpan(2), text("Przekazanie do innego zakładu przetwarzania"));
    page.cell(TableCell().rowSpan(2), text("Przetwarzanie we własnym zakresie"));
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    page.cell(TableCell().colSpan(2), text("od innego zbierającego zużyty sprzęt"));
    page.cell(TableCell().colSpan(2), text("od użytkownika sprzętu"));
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    // Seven cells for the columns after the month: three pairs of card and mass, then the mass
    // processed by the holder, which has no card number.
    card();
    mass();
    card();
    mass();
    card();
    mass();
    mass();
    page.endRow();
}

void ElectricWasteCard::equipmentCollectionRow(PageContent &page, const QVariant &month,
                                               const QVariant &otherCollectorCard,
                                               const QVariant &otherCollectorMass, const QVariant &userCard,
                                               const QVariant &userMass, const QVariant &transferCard,
                                               const QVariant &transferMass,
                                               const QVariant &ownProcessingMass) const
{
    page.beginRow();
    // The head sets no widths, so the rows do: 16 for the month and seven times 12 make 100.
    page.valueCell(TableCell().width(16), month);
    // The list has to keep the order of the head's last row, since the values are placed by
    // position alone.
    for (const QVariant &value : {otherCollectorCard, otherCollectorMass, userCard, userMass, transferCard,
                                  transferMass, ownProcessingMass})
        page.valueCell(TableCell().width(12), value);
    page.endRow();
}

void ElectricWasteCard::equipmentProcessingTableHead(PageContent &page) const
{
    const auto cell = [&page](const char *caption) { page.cell(TableCell().width(7), text(caption)); };
    const auto down = [&page](int width, const char *caption) {
        page.cell(TableCell().width(width).rowSpan(2), text(caption));
    };
    page.beginTable(1, TablePadding);
    page.beginRow(PageContent::HeadRow);
    // Thirteen columns in two groups, 4 for the waste produced and 9 for its management. There is
    // no title row here, so this row opens the head.
    page.cell(TableCell().colSpan(4), text("Wytwarzanie odpadów w wyniku przetworzenia zużytego sprzętu"));
    page.cell(TableCell().colSpan(9),
              text("Gospodarowanie odpadami powstałymi w wyniku przetworzenia zużytego sprzętu"));
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    // The four single columns, the spans of 5 and 3 and the author's column again make 13. Each
    // column written with down() also covers the next row, which is left with the 5 + 3 cells.
    down(7, "Miesiąc");
    down(7, "Kod odpadu");
    down(14, "Rodzaj odpadu");
    down(7, "Masa wytworzonych odpadów [Mg]");
    page.cell(TableCell().colSpan(5), text("we własnym zakresie"));
    page.cell(TableCell().colSpan(3), text("przekazanie innemu posiadaczowi odpadów"));
    down(9, "Imię i nazwisko osoby sporządzającej");
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    // These cells stand under the 5 and the 3, so their order has to match the columns from
    // OwnMass to TransferCardNumber that managementRows() fills.
    cell("Masa [Mg]");
    cell("Metoda odzysku R");
    cell("Metoda unieszkodliwiania D");
    cell("masa zużytego sprzętu przeznaczonego do ponownego użycia [Mg]");
    cell("masa części składowych pochodzących ze zużytego sprzętu przeznaczonych do ponownego użycia [Mg]");
    cell("Data przekazania odpadów wytworzonych ze zużytego sprzętu");
    cell("Masa [Mg]");
    // The one column without a width: the others take 7 + 7 + 14 + 7 + 9 and seven times 7,
    // together 93, which leaves 7 of 100 for it.
    page.cell(TableCell(), text("Nr karty przekazania odpadu"));
    page.endRow();
}
