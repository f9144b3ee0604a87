#include "CardGroups.h"

#include "CollectiveTransferCard.h"

#include "Document.h"
#include "Sql.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

// The columns of a group's key in the order of the key, each as a row's
// consignment reads it; the waste is completed by the caller.
const char *const KeyColumns =
        "ifnull(user_id,0), ifnull(ownerA_id,0), ifnull(ownerB_id,0), ifnull(otherConfirm,0), "
        "strftime('%Y',originDate), type, ifnull(place_id,0)";
// The position of the year among the key columns.
const int YearColumn = 5;
const int KeyCount = 8;

// The key of a group's values: the numbers and the year joined by commas.
QString joinedKey(const QStringList &parts)
{
    return parts.join(QLatin1Char(','));
}

} // namespace

CardGroups::CardGroups(const QString &table, bool nullWasteIsZero)
{
    QSqlQuery rows;
    rows.setForwardOnly(true);
    const QString waste = nullWasteIsZero ? QStringLiteral("ifnull(waste_id,0)") : QStringLiteral("waste_id");
    if (!Sql::exec(rows, Document::filledIn(QStringLiteral("SELECT %1, %2, carNumber, numberA, numberB FROM %3"), waste,
                                            QLatin1String(KeyColumns), table)))
        return;
    QStringList parts;
    while (Sql::next(rows)) {
        parts.clear();
        bool inGroup = true;
        for (int column = 0; column < KeyCount && inGroup; ++column) {
            const QVariant value = rows.value(column);
            if (column == YearColumn) {
                inGroup = !value.isNull();
                parts.append(value.toString());
            } else {
                // Only an integer equals the group's number.
                inGroup = !value.isNull() && value.metaType().id() == QMetaType::LongLong;
                parts.append(QString::number(value.toLongLong()));
            }
        }
        if (!inGroup)
            continue;
        Consignments &group = m_groups[joinedKey(parts)];
        CollectiveTransferCard::addVehicles(group.vehicles, rows.value(KeyCount).toString());
        const QString number =
                CollectiveTransferCard::numberText(rows.value(KeyCount + 1), rows.value(KeyCount + 2));
        if (!group.numbered) {
            group.number = number;
            group.numbered = true;
        } else if (number != group.number) {
            group.differ = true;
        }
    }
}

QString CardGroups::groupKey(const QSqlRecord &group)
{
    QStringList parts;
    for (const char *column : {"waste_id", "user_id", "ownerA_id", "ownerB_id", "otherConfirm"})
        parts.append(QString::number(group.value(QLatin1String(column)).toInt()));
    parts.append(group.value(QStringLiteral("year")).toString());
    parts.append(QString::number(group.value(QStringLiteral("type")).toInt()));
    parts.append(QString::number(group.value(QStringLiteral("place_id")).toInt()));
    return joinedKey(parts);
}

QString CardGroups::cardNumber(const QSqlRecord &group) const
{
    const auto found = m_groups.constFind(groupKey(group));
    return found == m_groups.constEnd() || found->differ ? QString() : found->number;
}

bool CardGroups::numbersDiffer(const QSqlRecord &group) const
{
    const auto found = m_groups.constFind(groupKey(group));
    return found != m_groups.constEnd() && found->differ;
}

std::set<QString> CardGroups::vehicles(const QSqlRecord &group) const
{
    const auto found = m_groups.constFind(groupKey(group));
    return found == m_groups.constEnd() ? std::set<QString>() : found->vehicles;
}
