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
                   "UNION ALL SELECT iw.waste_id, iwm.storagepurposeid, iwm.weight, NULL, iwm.dryWeight, NULL, 2, "
                   "iwm.id FROM industrial_wastes iw, industrial_waste_managements iwm "
                   "WHERE ifnull(iw.template,0)=0 AND %6<='%4' AND %7=7 AND iw.id=iwm.industrialWaste_id%8 "
                   "UNION ALL SELECT waste_id, storagepurposeid, weightA, weightB, DweightA, DweightB, 3, id "
                   "FROM corrections WHERE `date`<='%4'%9 ORDER BY waste_id, source, id) "
                   "GROUP BY waste_id ORDER BY waste_id")
            .arg(columns, wastes.term(QStringLiteral("industrialWasteOperationType_id")),
                 wastes.term(QStringLiteral("originDate")), last, wastes.condition(QStringLiteral("waste_id")),
                 wastes.term(QStringLiteral("iwm.date")), wastes.term(QStringLiteral("iwm.industrialWasteManagementType_id")),
                 wastes.condition(QStringLiteral("iw.waste_id")), wastes.condition(QStringLiteral("waste_id")));
}

QString StockMovements::stock(const char *plus, const char *minus)
{
    return QStringLiteral("CASE WHEN COUNT(%1)+COUNT(%2)>0 THEN TOTAL(%1)-TOTAL(%2) END")
            .arg(QLatin1String(plus), QLatin1String(minus));
}
