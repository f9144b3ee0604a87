#include "CardGroups.h"

#include "CollectiveTransferCard.h"

#include "Document.h"
#include "Sql.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

// The columns of a group's key after the waste, each as a row's
// consignment reads it, named as a group's record names them.
const char *const KeyColumns =
        "ifnull(user_id,0) AS user_id, ifnull(ownerA_id,0) AS ownerA_id, ifnull(ownerB_id,0) AS ownerB_id, "
        "ifnull(otherConfirm,0) AS otherConfirm, strftime('%Y',originDate) AS year, type, "
        "ifnull(place_id,0) AS place_id";
// The parts of a group's key in order, by the names of their columns; the
// year is a text, the others numbers.
const char *const KeyParts[] = {"waste_id", "user_id", "ownerA_id", "ownerB_id", "otherConfirm",
                                "year", "type", "place_id"};
const char *const YearPart = "year";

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
    const QString waste = nullWasteIsZero ? QStringLiteral("ifnull(waste_id,0) AS waste_id") : QStringLiteral("waste_id");
    if (!Sql::exec(rows, Document::filledIn(QStringLiteral("SELECT %1, %2, carNumber, numberA, numberB FROM %3"), waste,
                                            QLatin1String(KeyColumns), table)))
        return;
    // Where the parts of the key and the card's values stand, found by their names once.
    const QSqlRecord columns = rows.record();
    QList<int> key;
    for (const char *part : KeyParts)
        key.append(columns.indexOf(QLatin1String(part)));
    const int year = columns.indexOf(QLatin1String(YearPart));
    const int cars = columns.indexOf(QStringLiteral("carNumber"));
    const int numberA = columns.indexOf(QStringLiteral("numberA"));
    const int numberB = columns.indexOf(QStringLiteral("numberB"));
    QStringList parts;
    while (Sql::next(rows)) {
        parts.clear();
        bool inGroup = true;
        for (const int column : std::as_const(key)) {
            if (!inGroup)
                break;
            const QVariant value = rows.value(column);
            if (column == year) {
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
        CollectiveTransferCard::addVehicles(group.vehicles, rows.value(cars).toString());
        const QString number = CollectiveTransferCard::numberText(rows.value(numberA), rows.value(numberB));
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
    for (const char *part : KeyParts) {
        const QVariant value = group.value(QLatin1String(part));
        parts.append(qstrcmp(part, YearPart) == 0 ? value.toString() : QString::number(value.toInt()));
    }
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
