#include "CardGroupKey.h"

#include "CardGroups.h"
#include "CollectiveTransferCard.h"

#include "documents/LowestWaste.h"
#include "transfercards/CardRecords.h"

#include "Document.h"
#include "Logging.h"
#include "Message.h"
#include "OpenedDatabase.h"
#include "PageEntries.h"
#include "Sql.h"
#include "ValuePack.h"

#include "RegisterKinds.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace {

// The key columns a group row brings, in the order they are kept, each
// with its test as the grouping reads it: compared with its kept value read
// alike (NULL and 0 one, where the grouping takes them so). "year" is the
// group's strftime('%Y', originDate); the waste's test is the layout's.
struct KeyColumn
{
    const char *column;
    const char *test;
};
const KeyColumn KeyColumns[] = {{"waste_id", nullptr},
                                {"year", "strftime('%Y',originDate) IS ?"},
                                {"user_id", "ifnull(user_id,0) IS ifnull(?,0)"},
                                {"ownerA_id", "ifnull(ownerA_id,0) IS ifnull(?,0)"},
                                {"ownerB_id", "ifnull(ownerB_id,0) IS ifnull(?,0)"},
                                {"otherConfirm", "ifnull(otherConfirm,0) IS ifnull(?,0)"},
                                {"type", "type IS ?"},
                                {"place_id", "ifnull(place_id,0) IS ifnull(?,0)"}};

// A kept value as the grouping's integer, NULL read as 0; false for a value
// of another kind, which the grouping keeps apart from every integer.
bool keptInteger(const QVariant &value, qint64 &number)
{
    if (value.isNull()) {
        number = 0;
        return true;
    }
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        number = value.toLongLong();
        return true;
    default:
        return false;
    }
}

} // namespace

QByteArray CardGroupKey::kept(const QSqlRecord &group)
{
    ValuePack pack;
    for (const KeyColumn &key : KeyColumns)
        pack.add(group.value(QLatin1String(key.column)));
    return pack.data();
}

QString CardGroupKey::wasteColumn(Waste waste)
{
    return waste == Waste::NoneAsZero ? QStringLiteral("ifnull(waste_id,0)") : QStringLiteral("waste_id");
}

QString CardGroupKey::wasteFilter(const QByteArray &kept, Waste waste, const QString &listed)
{
    ValuePack pack(kept);
    const QVariant id = pack.take();
    bool number = false;
    const qint64 value = id.toLongLong(&number);
    QString own;
    if (id.isNull())
        own = waste == Waste::NoneAsZero ? QStringLiteral("AND (waste_id IS NULL OR waste_id=0) ")
                                         : QStringLiteral("AND waste_id IS NULL ");
    else if (number && id.metaType().id() != QMetaType::QString)
        own = value == 0 && waste == Waste::NoneAsZero
                ? QStringLiteral("AND (waste_id IS NULL OR waste_id=0) ")
                : QStringLiteral("AND waste_id IN(%1) ").arg(value);
    // A waste of another kind is found by the key among the whole list.
    return listed + own;
}

CardGroupKey::Listing CardGroupKey::narrowed(const QByteArray &kept, Waste waste, const Listing &listed)
{
    Listing narrow = listed;
    narrow.wastes = wasteFilter(kept, waste, listed.wastes);
    ValuePack pack(kept);
    pack.take();
    // The group's year bounds its dates (a period with an invalid date holds
    // nothing, and stays so). The end is the first day of the next year, so
    // that a date with a time after its day stays in; the exact test leaves
    // out what it lets in beside.
    bool isYear = false;
    const int year = pack.take().toString().toInt(&isYear);
    if (isYear && year > 0 && year < 9999 && listed.from.isValid() && listed.to.isValid()) {
        narrow.from = std::max(listed.from, QDate(year, 1, 1));
        narrow.to = std::min(listed.to, QDate(year + 1, 1, 1));
    }
    pack.take();
    qint64 holder = 0;
    if (keptInteger(pack.take(), holder))
        narrow.owners += QStringLiteral("AND ifnull(x.ownerA_id,0)=%1 ").arg(holder);
    if (keptInteger(pack.take(), holder))
        narrow.owners += QStringLiteral("AND ifnull(x.ownerB_id,0)=%1 ").arg(holder);
    return narrow;
}

QSqlRecord CardGroupKey::group(const QByteArray &kept, Waste waste, const Listing &listed, const QString &table,
                               const Fill &fill)
{
    fill(table, narrowed(kept, waste, listed));

    QString test = wasteColumn(waste) + QStringLiteral(" IS ")
            + (waste == Waste::NoneAsZero ? QStringLiteral("ifnull(?,0)") : QStringLiteral("?"));
    for (const KeyColumn &key : KeyColumns) {
        if (key.test)
            test += QStringLiteral(" AND ") + QLatin1String(key.test);
    }
    QSqlQuery others;
    others.prepare(QStringLiteral("DELETE FROM %1 WHERE NOT (%2)").arg(table, test));
    ValuePack pack(kept);
    for (int column = 0; column < int(std::size(KeyColumns)); ++column)
        others.addBindValue(pack.take());
    if (!Sql::exec(others))
        return QSqlRecord();
    others.finish();

    QSqlQuery groups;
    groups.setForwardOnly(true);
    if (!Sql::exec(groups, CollectiveTransferCard::groupsOf(table, wasteColumn(waste))))
        return QSqlRecord();
    if (!Sql::next(groups)) {
        qCWarning(lcHelper) << "a collective card's group is no longer in the period: its card is empty";
        return QSqlRecord();
    }
    return groups.record();
}

bool CardGroupKey::listGroups(PageEntries &pages, const QString &groups, CardRecords &records, bool &numbersDiffer,
                              QSqlRecord &firstListed)
{
    QSqlQuery rows;
    rows.setForwardOnly(true);
    if (!Sql::exec(rows, groups))
        return false;

    // The card number that all consignments of a group share, and their
    // vehicles, come with the group.
    while (Sql::next(rows) && pages.carryOn()) {
        const QSqlRecord row = rows.record();
        numbersDiffer = numbersDiffer || CardGroups::numbersDiffer(row);
        // The first card, made as its entry is added where it is waited
        // for, is made from this row: its group is all in the working table.
        const bool first = pages.isEmpty();
        if (first)
            firstListed = row;
        pages.appendKept(Document::filledIn(QStringLiteral("Dokument %1: %2"), pages.size() + 1,
                                            records.waste(row.value(QStringLiteral("waste_id")))
                                                    .value(QStringLiteral("code"))
                                                    .toString()),
                         kept(row));
        if (first)
            firstListed = QSqlRecord();
    }
    return pages.carryOn();
}

void CardGroupKey::tellNumbering(const QString &numbering)
{
    Message::Request request;
    request.icon = QMessageBox::Information;
    request.title = QStringLiteral("Vestrano");
    request.text = numbering;
    request.buttons = QMessageBox::Ok;
    request.defaultButton = QMessageBox::NoButton;
    Message::show(nullptr, request);
}

PageEntries CardGroupKey::typedEntries(const QString &groups, const QList<Part> &parts, Waste waste,
                                       const Listing &listed, const FillPart &fillPart, const QString &table,
                                       const Fill &fill, const TypedCard &card, const QString &numbering)
{
    // The wastes and parties are few: each is read once for all cards.
    const auto records = std::make_shared<CardRecords>();
    // The group row of the first entry while it is added (listGroups); a
    // page asked for later finds its group again.
    const auto firstListed = std::make_shared<QSqlRecord>();
    PageEntries pages = PageEntries::typed([records, firstListed, waste, listed, table, fill,
                                            card](const QByteArray &kept) {
        const QSqlRecord found = firstListed->isEmpty() ? group(kept, waste, listed, table, fill) : *firstListed;
        if (found.isEmpty())
            return Kestrion::ReportContent();
        return card(found, *records, CardGroups::cardNumber(found),
                    CollectiveTransferCard::vehicleWords(CardGroups::vehicles(found)));
    });

    bool numbersDiffer = false;
    for (const Part &part : parts) {
        Listing listing = listed;
        listing.wastes += part.wastes;
        fillPart(listing, part.alongIndexes);
        if (!listGroups(pages, groups, *records, numbersDiffer, *firstListed))
            break;
    }
    if (numbersDiffer)
        tellNumbering(numbering);
    return pages;
}

QList<CardGroupKey::Part> CardGroupKey::firstGroupFirst(Waste waste, const Listing &listed)
{
    const QString none = waste == Waste::NoneAsZero ? QStringLiteral("(waste_id IS NULL OR waste_id=0)")
                                                    : QStringLiteral("waste_id IS NULL");
    const QString others = QStringLiteral("AND NOT %1 ").arg(none);
    // Where a look-up fails (logged), the list is read whole.
    const QList<Part> whole{{QString(), false}};
    QList<Part> parts;
    QString rest;
    // Picked wastes leave out the consignments of none.
    if (listed.wastes.isEmpty()) {
        bool any = false;
        if (!holdsAny(listed, QStringLiteral("AND %1 ").arg(none), any))
            return whole;
        if (any) {
            parts.append({QStringLiteral("AND %1 ").arg(none), true});
            rest = others;
        }
    }
    QVariant lowest;
    if (!lowestWaste(listed, others, lowest))
        return whole;
    if (!lowest.isNull()) {
        parts.append({QStringLiteral("AND waste_id IN(%1) ").arg(lowest.toLongLong()), true});
        rest += others + QStringLiteral("AND waste_id<>%1 ").arg(lowest.toLongLong());
    }
    parts.append({rest, false});
    return parts;
}

namespace {

// The statements of the consignments the collective cards take, receipts and
// transfers, each "SELECT <%1> … <%2 more conditions> <%3 the end>" and
// bound to the first and the last day.
QStringList consignmentStatements()
{
    const QString wastes = OpenedDatabase::indexedBy(QSqlDatabase::database(), "i__industrial_wastes__waste_id");
    return {QStringLiteral("SELECT %1 FROM industrial_wastes x ") + wastes
                    + QStringLiteral("WHERE ifnull(template,0)=0 AND industrialWasteOperationType_id IN "
                                     "(2,8,9,10,11) AND originDate BETWEEN date(?) AND date(?) %2 %3"),
            QStringLiteral("SELECT %1 FROM industrial_wastes p ") + wastes
                    + QStringLiteral("CROSS JOIN industrial_waste_managements x ")
                    + OpenedDatabase::indexedBy(QSqlDatabase::database(),
                                                "i__industrial_waste_managements__industrialWaste_id")
                    + QStringLiteral("WHERE ifnull(p.template,0)=0 AND x.industrialWaste_id=p.id AND "
                                     "x.industrialWasteManagementType_id=")
                    + sqlId(Register::ManagementType::Transfer)
                    + QStringLiteral(" AND x.date BETWEEN date(?) AND date(?) %2 %3")};
}

// The consignments the collective cards take, as lines of the listing that
// pass `wastes` besides its filters, with the period bound to them.
QList<LowestWaste::Statement> consignmentLines(const CardGroupKey::Listing &listed, const QString &wastes)
{
    QList<LowestWaste::Statement> lines;
    const QString conditions = listed.wastes + wastes + listed.owners;
    for (const QString &statement : consignmentStatements())
        lines.append([statement, conditions](const QString &column, const QString &more, const QString &end) {
            return statement.arg(column, conditions + more, end);
        });
    return lines;
}

QVariantList periodOf(const CardGroupKey::Listing &listed)
{
    return {listed.from.toString(QStringLiteral("yyyy-MM-dd")), listed.to.toString(QStringLiteral("yyyy-MM-dd"))};
}

} // namespace

bool CardGroupKey::holdsAny(const Listing &listed, const QString &wastes, bool &any)
{
    return LowestWaste::holdsAny(consignmentLines(listed, wastes), periodOf(listed), any);
}

bool CardGroupKey::lowestWaste(const Listing &listed, const QString &wastes, QVariant &waste)
{
    // Along the waste's index from the lowest up to the first consignment;
    // the transfers look below the receipts' lowest waste only.
    bool noneFirst = false;
    return LowestWaste::find(consignmentLines(listed, wastes), periodOf(listed), LowestWaste::NoWaste::LeftOut,
                             LowestWaste::Ids::IntegersOnly, waste, noneFirst);
}
