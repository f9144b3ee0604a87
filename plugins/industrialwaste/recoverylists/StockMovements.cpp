#include "StockMovements.h"

#include "summarytables/FirstWastes.h"

QString StockMovements::perWaste(const QDate &day, const QString &columns, const FirstWastes &wastes)
{
    const QString last = day.toString(Qt::ISODate);
    return QStringLiteral(
                   "SELECT waste_id, %1 FROM ("
                   "SELECT waste_id, storagepurposeid AS sid, NULL AS weightPlus, originWeight AS weightMinus, "
                   "NULL AS weightPlusD, dryWeightA AS weightMinusD, 1 AS source, id "
                   "FROM industrial_wastes WHERE ifnull(template,0)=0 AND %2=6 AND %3<='%4'%5 "
                   "UNION ALL SELECT p.waste_id, g.storagepurposeid, g.weight, NULL, g.dryWeight, NULL, 2, "
                   "g.id FROM industrial_wastes p %10"
                   "WHERE ifnull(p.template,0)=0 AND %6<='%4' AND %7=7%8 "
                   "UNION ALL SELECT waste_id, storagepurposeid, weightA, weightB, DweightA, DweightB, 3, id "
                   "FROM corrections WHERE `date`<='%4'%9 ORDER BY waste_id, source, id) "
                   "GROUP BY waste_id ORDER BY waste_id")
            .arg(columns, wastes.term(QStringLiteral("industrialWasteOperationType_id")),
                 wastes.term(QStringLiteral("originDate")), last, wastes.condition(QStringLiteral("waste_id")),
                 wastes.term(QStringLiteral("g.date")), wastes.term(QStringLiteral("g.industrialWasteManagementType_id")),
                 wastes.condition(QStringLiteral("p.waste_id")), wastes.condition(QStringLiteral("waste_id")))
            .arg(wastes.managementsJoin());
}

QString StockMovements::stock(const char *plus, const char *minus)
{
    return QStringLiteral("CASE WHEN COUNT(%1)+COUNT(%2)>0 THEN TOTAL(%1)-TOTAL(%2) END")
            .arg(QLatin1String(plus), QLatin1String(minus));
}
