#include "CardGroups.h"

#include "CollectiveTransferCard.h"

#include "Document.h"

#include <QVariant>

namespace {

// The names of the columns the grouping adds.
const char *const Numbers = "cardNumbers";
const char *const Number = "cardNumber";
const char *const Vehicles = "cardVehicles";

} // namespace

QString CardGroups::columns(const QString &waste)
{
    // A consignment counts where each part of its key is an integer and its
    // date has a year; its number is "A/B" where A is given, else "". No
    // min() or max(): the grouping's one min() picks the row of the group's
    // other columns.
    const QString counted = Document::filledIn(
            QStringLiteral("typeof(%1)='integer' AND typeof(ifnull(user_id,0))='integer' AND "
                           "typeof(ifnull(ownerA_id,0))='integer' AND typeof(ifnull(ownerB_id,0))='integer' AND "
                           "typeof(ifnull(otherConfirm,0))='integer' AND strftime('%Y',originDate) IS NOT NULL AND "
                           "typeof(type)='integer' AND typeof(ifnull(place_id,0))='integer'"),
            waste);
    const QString number = QStringLiteral(
            "CASE WHEN ifnull(numberA,'')='' THEN '' ELSE numberA||'/'||ifnull(numberB,'') END");
    return Document::filledIn(QStringLiteral("count(DISTINCT CASE WHEN %1 THEN %2 END) AS %3, "
                                             "group_concat(DISTINCT CASE WHEN %1 THEN %2 END) AS %4, "
                                             "group_concat(CASE WHEN %1 THEN carNumber END, ',') AS %5"),
                              counted, number, QLatin1String(Numbers), QLatin1String(Number),
                              QLatin1String(Vehicles));
}

QString CardGroups::cardNumber(const QSqlRecord &group)
{
    return numbersDiffer(group) ? QString() : group.value(QLatin1String(Number)).toString();
}

bool CardGroups::numbersDiffer(const QSqlRecord &group)
{
    return group.value(QLatin1String(Numbers)).toLongLong() > 1;
}

std::set<QString> CardGroups::vehicles(const QSqlRecord &group)
{
    std::set<QString> vehicles;
    CollectiveTransferCard::addVehicles(vehicles, group.value(QLatin1String(Vehicles)).toString());
    return vehicles;
}
