#include "ElectricWasteCard.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "CardActivities.h"
#include "transfercards/Consignments.h"

#include "Markup.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"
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

QString placeTitle()
{
    return text("Miejsce prowadzenia działalności");
}

// The card's tables: their cells closer together than the report's default.
QString tableOpening()
{
    return TableMarkup::tableOpen({{"padding", "3"}});
}

// A key column as text, with NULL apart from every id.
QString keyPart(const QVariant &value)
{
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

Document::PageList ElectricWasteCard::prepare(const Values &values)
{
    if (m_blank)
        return {Page(QStringLiteral("Szablon"), blankCard())};

    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateYear(from, to);

    // A card per waste, kind of equipment and user, in the order of their
    // first records.
    QSqlQuery records;
    records.prepare(QStringLiteral("SELECT waste_id, electronicProduct_id, user_id FROM industrial_wastes "
                                   "WHERE ifnull(template,0)=0 AND electronicProduct_id IS NOT NULL "
                                   "AND originDate>=? AND originDate<=? ")
                    + Consignments::wasteFilter(values)
                    + QStringLiteral("ORDER BY waste_id, electronicProduct_id, id"));
    records.addBindValue(from.toString(Qt::ISODate));
    records.addBindValue(to.toString(Qt::ISODate));
    PageList pages;
    if (!Sql::exec(records))
        return pages;
    QList<CardKey> keys;
    QSet<QString> opened;
    while (Sql::next(records)) {
        const CardKey key{records.value(0), records.value(1), records.value(2)};
        const QString text = keyText(key);
        if (opened.contains(text))
            continue;
        opened.insert(text);
        keys.append(key);
    }
    if (keys.isEmpty())
        return pages;
    const QHash<QString, QList<QSqlRecord>> entries = producedEntries(values, from, to);
    for (const CardKey &key : std::as_const(keys)) {
        pages.append(Page(filledIn(QStringLiteral("Dokument %1"), int(pages.size() + 1)),
                          card(key, from, to, entries.value(keyText(key)))));
    }
    return pages;
}

QString ElectricWasteCard::keyText(const CardKey &key)
{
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
    rows.setForwardOnly(true);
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
    if (!Sql::exec(rows))
        return entries;
    while (Sql::next(rows))
        entries[keyText({rows.value(0), rows.value(1), rows.value(2)})].append(rows.record());
    return entries;
}

QString ElectricWasteCard::blankCard() const
{
    // Every value is written by hand in the line of its caption or in the
    // empty paragraph under it.
    const QString empty = QStringLiteral("");
    QString body = equipmentCardHeader(empty, empty, empty, empty, empty, empty, QDate(), QDate());
    body += equipmentCardAddress(holderTitle(), empty, empty, empty, empty, empty, empty, empty, empty,
                                 empty);
    body += equipmentCardAddress(placeTitle(), empty, empty, empty, empty, empty, empty, empty, empty,
                                 empty);
    body += CardActivities::row(*this, QSqlRecord());
    body += equipmentCollectionTableHead();
    for (int row = 0; row < 3; ++row)
        body += equipmentCollectionRow(empty, empty, empty, empty, empty, empty, empty, empty);
    body += TableMarkup::tableClose();
    body += equipmentProcessingTableHead();
    for (int row = 0; row < 3; ++row)
        body += TableMarkup::plainRow(QVariantList(ProcessingColumnCount, empty));
    body += TableMarkup::tableClose();
    return body;
}

QString ElectricWasteCard::card(const CardKey &key, const QDate &from, const QDate &to,
                                const QList<QSqlRecord> &entries) const
{
    const QSqlRecord waste = Document::waste(key.waste.toInt());
    const QSqlRecord kind = electronicProduct(key.kind.toInt());
    const QSqlRecord group = electronicProduct(kind.value(QStringLiteral("parent_id")).toInt());
    const QSqlRecord holder = user(key.user.toInt());
    const auto field = [&holder](const char *column) {
        return holder.value(QLatin1String(column));
    };
    const QString kindText = filledIn(QStringLiteral("%1 %2"), kind.value(QStringLiteral("index")),
                                      kind.value(QStringLiteral("name")));
    const QString groupText = filledIn(QStringLiteral("%1 %2"), group.value(QStringLiteral("index")),
                                       group.value(QStringLiteral("name")));
    const QString person = filledIn(QStringLiteral("%1 %2"), field("personFirstName"), field("personSecondName"));

    QString body = equipmentCardHeader(Markup::escape(field("baseName")), Markup::escape(field("baseNumber")),
                                       Markup::escape(waste.value(QStringLiteral("code"))),
                                       Markup::escape(waste.value(QStringLiteral("name"))),
                                       Markup::escape(kindText), Markup::escape(groupText), from, to);
    body += equipmentCardAddress(holderTitle(), field("baseProvince"), field("baseCommune"),
                                 field("baseCity"), field("basePhone"), field("baseFax"),
                                 field("baseStreet"), field("baseLocaleNumberA"),
                                 field("baseLocaleNumberB"), field("baseCode"));
    body += equipmentCardAddress(placeTitle(), field("placeProvince"), field("placeCommune"),
                                 field("placeCity"), field("placePhone"), field("placeFax"),
                                 field("placeStreet"), field("placeLocaleNumberA"),
                                 field("placeLocaleNumberB"), field("placeCode"));
    body += CardActivities::row(*this, holder);
    // The card lists no collection: its table stands with its head only.
    body += equipmentCollectionTableHead() + TableMarkup::tableClose();
    body += equipmentProcessingTableHead() + processingRows(entries, person) + TableMarkup::tableClose();
    return body;
}

QString ElectricWasteCard::processingRows(const QList<QSqlRecord> &entries, const QString &person) const
{
    // One group per type, card number, method and calendar month. The one
    // min() makes SQLite take a group's other columns, its date among them,
    // from its earliest management, not from whichever it read last.
    QSqlQuery groups;
    groups.prepare(QStringLiteral(
            "SELECT strftime('%Y-%m',`date`) AS month, SUM(weight) AS sumWeight, "
            "SUM(weightPartA) AS sumWeightPartA, SUM(weightPartB) AS sumWeightPartB, "
            "MIN(`date`) AS firstDay, * "
            "FROM industrial_waste_managements WHERE industrialWasteElectronic_id=? "
            "GROUP BY industrialWasteManagementType_id, otherNumberA, otherNumberB, "
            "neutralizationMethod_id, month "
            "ORDER BY neutralizationMethod_id, date ASC, otherNumberB ASC, otherNumberA ASC"));
    QString rows;
    for (const QSqlRecord &entry : entries)
        rows += managementRows(groups, entry, person);
    return rows;
}

QString ElectricWasteCard::managementRows(QSqlQuery &groups, const QSqlRecord &entry,
                                          const QString &person) const
{
    groups.addBindValue(entry.value(QStringLiteral("id")).toLongLong());
    QString rows;
    if (!Sql::exec(groups))
        return rows;
    const QSqlRecord waste = Document::waste(entry.value(QStringLiteral("waste_id")).toInt());
    const QVariant produced = entry.value(QStringLiteral("weight"));
    bool first = true;
    while (Sql::next(groups)) {
        const auto value = [&groups](const char *column) {
            return groups.value(QLatin1String(column));
        };
        const int type = value("industrialWasteManagementType_id").toInt();
        const QString date = value("date").toString();
        const QString method = (type == Recovery || type == Disposal)
                ? simpleValue(QStringLiteral("neutralization_methods"), QStringLiteral("name"),
                              value("neutralizationMethod_id").toInt()).toString()
                : QString();
        QString cardNumber = filledIn(QStringLiteral("%1/%2"), value("otherNumberA"), value("otherNumberB"));
        if (cardNumber == QLatin1String("/"))
            cardNumber.clear();
        QVariantList row(ProcessingColumnCount);
        row[ProcessingMonth] = monthName(QDate::fromString(date, Qt::ISODate).month());
        if (first) {
            row[WasteCode] = waste.value(QStringLiteral("code"));
            row[WasteKind] = waste.value(QStringLiteral("name"));
            if (!Variants::isNull(produced))
                row[ProducedMass] = produced.toDouble();
        }
        if (type != Transfer)
            row[OwnMass] = quantityText(value("sumWeight"), true);
        if (type == Recovery)
            row[RecoveryMethod] = method;
        if (type == Disposal)
            row[DisposalMethod] = method;
        row[ReusedEquipmentMass] = quantityText(value("sumWeightPartA"), true);
        row[ReusedPartsMass] = quantityText(value("sumWeightPartB"), true);
        if (type == Transfer) {
            row[TransferDate] = date;
            row[TransferredMass] = quantityText(value("sumWeight"), true);
        }
        row[TransferCardNumber] = cardNumber;
        row[Author] = person;
        rows += TableMarkup::plainRow(row);
        first = false;
    }
    return rows;
}

QString ElectricWasteCard::equipmentCardHeader(const QVariant &processorName,
                                               const QVariant &registryNumber,
                                               const QVariant &wasteCode, const QVariant &wasteKind,
                                               const QVariant &equipmentKind,
                                               const QVariant &equipmentGroup, const QDate &dateFrom,
                                               const QDate &dateTo) const
{
    const TableCell quarter = TableCell().width(25);
    const TableCell pair = TableCell().colSpan(2);
    // The values are markup: a caption's paragraph over the value's own.
    const auto captioned = [](const TableCell &cell, const char *caption, const QVariant &value) {
        return cell.holding(cell.paragraph(text(caption)) + cell.paragraph(valueText(value)));
    };
    QString markup = tableOpening();
    markup += TableMarkup::row(
            TableCell().width(50).boldText().alignText(TableCell::Align::Center).text(
                    text("KARTA EWIDENCJI ZUŻYTEGO SPRZĘTU ELEKTRYCZNEGO I ELEKTRONICZNEGO"))
            + quarter.text(QStringLiteral("Nr karty"))
            + quarter.text(filledIn(QStringLiteral("od %1 do %2"), dateFrom, dateTo)));
    markup += TableMarkup::row(TableCell().text(QStringLiteral("Kod odpadu ") + valueText(wasteCode))
                               + pair.text(QStringLiteral("Rodzaj odpadu ") + valueText(wasteKind)));
    markup += TableMarkup::row(
            TableCell().text(text("Numer i nazwa grupy sprzętu ") + valueText(equipmentGroup))
            + pair.text(text("Numer i nazwa rodzaju sprzętu ") + valueText(equipmentKind)));
    markup += TableMarkup::row(captioned(TableCell(), "Prowadzący zakład przetwarzania", processorName)
                               + captioned(pair, "Nr rejestrowy", registryNumber));
    markup += TableMarkup::tableClose();
    return markup;
}

QString ElectricWasteCard::equipmentCardAddress(const QString &title, const QVariant &voivodeship,
                                                const QVariant &commune, const QVariant &town,
                                                const QVariant &phone, const QVariant &fax,
                                                const QVariant &street, const QVariant &houseNumber,
                                                const QVariant &flatNumber,
                                                const QVariant &postcode) const
{
    // The shared address block, its cells closer together.
    QString markup = address(title, voivodeship, commune, town, phone, fax, street, houseNumber,
                             flatNumber, postcode);
    markup.replace(0, TableMarkup::tableOpen().size(), tableOpening());
    return markup;
}

QString ElectricWasteCard::equipmentCollectionTableHead() const
{
    const TableCell cell = TableCell();
    const QString card = cell.text(QStringLiteral("Nr karty"));
    const QString mass = cell.text(QStringLiteral("Masa [Mg]"));
    return tableOpening()
            + TableMarkup::headRows(
                    CardActivities::collectionTitleRow(CollectionColumnCount)
                    + TableMarkup::row(TableCell().rowSpan(3).text(text("Miesiąc"))
                                       + TableCell().colSpan(4).text(text("Przyjęte"))
                                       + TableCell().colSpan(2).rowSpan(2).text(
                                               text("Przekazanie do innego zakładu przetwarzania"))
                                       + TableCell().rowSpan(2).text(text("Przetwarzanie we własnym zakresie")))
                    + TableMarkup::row(TableCell().colSpan(2).text(text("od innego zbierającego zużyty sprzęt"))
                                       + TableCell().colSpan(2).text(text("od użytkownika sprzętu")))
                    + TableMarkup::row(card + mass + card + mass + card + mass + mass));
}

QString ElectricWasteCard::equipmentCollectionRow(const QVariant &month,
                                                  const QVariant &otherCollectorCard,
                                                  const QVariant &otherCollectorMass,
                                                  const QVariant &userCard, const QVariant &userMass,
                                                  const QVariant &transferCard,
                                                  const QVariant &transferMass,
                                                  const QVariant &ownProcessingMass) const
{
    QString cells = TableCell().width(16).value(month);
    for (const QVariant &value : {otherCollectorCard, otherCollectorMass, userCard, userMass,
                                  transferCard, transferMass, ownProcessingMass})
        cells += TableCell().width(12).value(value);
    return TableMarkup::row(cells);
}

QString ElectricWasteCard::equipmentProcessingTableHead() const
{
    const auto cell = [](const char *caption) { return TableCell().width(7).text(text(caption)); };
    const auto down = [](int width, const char *caption) {
        return TableCell().width(width).rowSpan(2).text(text(caption));
    };
    return tableOpening()
            + TableMarkup::headRows(
                    TableMarkup::row(TableCell().colSpan(4).text(
                                             text("Wytwarzanie odpadów w wyniku przetworzenia zużytego sprzętu"))
                                     + TableCell().colSpan(9).text(
                                             text("Gospodarowanie odpadami powstałymi w wyniku przetworzenia "
                                                  "zużytego sprzętu")))
                    + TableMarkup::row(down(7, "Miesiąc") + down(7, "Kod odpadu") + down(14, "Rodzaj odpadu")
                                       + down(7, "Masa wytworzonych odpadów [Mg]")
                                       + TableCell().colSpan(5).text(text("we własnym zakresie"))
                                       + TableCell().colSpan(3).text(
                                               text("przekazanie innemu posiadaczowi odpadów"))
                                       + down(9, "Imię i nazwisko osoby sporządzającej"))
                    + TableMarkup::row(cell("Masa [Mg]") + cell("Metoda odzysku R")
                                       + cell("Metoda unieszkodliwiania D")
                                       + cell("masa zużytego sprzętu przeznaczonego do ponownego użycia [Mg]")
                                       + cell("masa części składowych pochodzących ze zużytego sprzętu "
                                              "przeznaczonych do ponownego użycia [Mg]")
                                       + cell("Data przekazania odpadów wytworzonych ze zużytego sprzętu")
                                       + cell("Masa [Mg]")
                                       + TableCell().text(text("Nr karty przekazania odpadu"))));
}
