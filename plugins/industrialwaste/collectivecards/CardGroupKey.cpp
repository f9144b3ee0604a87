#include "CardGroupKey.h"

#include "CardGroups.h"
#include "CollectiveTransferCard.h"

#include "transfercards/CardRecords.h"

#include "Document.h"
#include "Logging.h"
#include "Markup.h"
#include "Message.h"
#include "PageEntries.h"
#include "Sql.h"
#include "ValuePack.h"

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

PageEntries CardGroupKey::entries(const QString &groups, Waste waste, const Listing &listed, const QString &table,
                                  const Fill &fill, const Card &card, const QString &numbering)
{
    // The wastes and parties are few: each is read once for all cards.
    const auto records = std::make_shared<CardRecords>();
    PageEntries pages([records, waste, listed, table, fill, card](const QByteArray &kept) {
        const QSqlRecord found = group(kept, waste, listed, table, fill);
        if (found.isEmpty())
            return QString();
        return card(found, *records, Markup::escape(CardGroups::cardNumber(found)),
                    CollectiveTransferCard::vehicleText(CardGroups::vehicles(found)));
    });

    QSqlQuery rows;
    rows.setForwardOnly(true);
    if (!Sql::exec(rows, groups))
        return pages;

    // The card number that all consignments of a group share, and their
    // vehicles, come with the group.
    bool numbersDiffer = false;
    while (Sql::next(rows) && pages.carryOn()) {
        const QSqlRecord row = rows.record();
        numbersDiffer = numbersDiffer || CardGroups::numbersDiffer(row);
        pages.appendKept(Document::filledIn(QStringLiteral("Dokument %1: %2"), pages.size() + 1,
                                            records->waste(row.value(QStringLiteral("waste_id")))
                                                    .value(QStringLiteral("code"))
                                                    .toString()),
                         kept(row));
    }
    if (numbersDiffer) {
        Message::Request request;
        request.icon = QMessageBox::Information;
        request.title = QStringLiteral("Vestrano");
        request.text = numbering;
        request.buttons = QMessageBox::Ok;
        request.defaultButton = QMessageBox::NoButton;
        Message::show(nullptr, request);
    }
    return pages;
}
