#include "CardGroupKey.h"

#include "CollectiveTransferCard.h"

#include "Document.h"
#include "Logging.h"
#include "Sql.h"
#include "ValuePack.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// The key columns a group row brings, in the order they are kept; "year"
// is the group's strftime('%Y', originDate).
const char *const KeyColumns[] = {"waste_id", "year", "user_id", "ownerA_id", "ownerB_id",
                                  "otherConfirm", "type", "place_id"};

// The key columns as the grouping reads them, each compared with its kept
// value read alike (NULL and 0 one, where the grouping takes them so).
const char *const KeyTests[] = {nullptr,
                                "strftime('%Y',originDate) IS ?",
                                "ifnull(user_id,0) IS ifnull(?,0)",
                                "ifnull(ownerA_id,0) IS ifnull(?,0)",
                                "ifnull(ownerB_id,0) IS ifnull(?,0)",
                                "ifnull(otherConfirm,0) IS ifnull(?,0)",
                                "type IS ?",
                                "ifnull(place_id,0) IS ifnull(?,0)"};

} // namespace

QByteArray CardGroupKey::kept(const QSqlRecord &group)
{
    ValuePack pack;
    for (const char *column : KeyColumns)
        pack.add(group.value(QLatin1String(column)));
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

QSqlRecord CardGroupKey::group(const QByteArray &kept, Waste waste, const QString &listed, const QString &table,
                               const Fill &fill)
{
    fill(table, wasteFilter(kept, waste, listed));

    QString test = wasteColumn(waste) + QStringLiteral(" IS ")
            + (waste == Waste::NoneAsZero ? QStringLiteral("ifnull(?,0)") : QStringLiteral("?"));
    for (const char *column : KeyTests) {
        if (column)
            test += QStringLiteral(" AND ") + QLatin1String(column);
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
