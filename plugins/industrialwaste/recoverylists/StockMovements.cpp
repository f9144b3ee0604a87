#include "StockMovements.h"

#include "Document.h"

QString StockMovements::upTo(const QDate &day)
{
    return Document::filledIn(
            QStringLiteral(
                    "SELECT waste_id, storagepurposeid as sid, NULL as weightPlus, "
                    "originWeight as weightMinus, NULL as weightPlusD, dryWeightA as weightMinusD "
                    "FROM industrial_wastes WHERE ifnull(template,0)=0 "
                    "AND industrialWasteOperationType_id=6 AND originDate<='%1' "
                    "UNION ALL SELECT iw.waste_id, iwm.storagepurposeid as sid, iwm.weight as weightPlus, "
                    "NULL as weightMinus, iwm.dryWeight as weightPlusD, NULL as weightMinusD "
                    "FROM industrial_wastes iw, industrial_waste_managements iwm "
                    "WHERE ifnull(iw.template,0)=0 AND iwm.date<='%1' "
                    "AND iwm.industrialWasteManagementType_id=7 AND iw.id=iwm.industrialWaste_id "
                    "UNION ALL SELECT waste_id, storagepurposeid as sid, weightA as weightPlus, "
                    "weightB as weightMinus, DweightA as weightPlusD, DweightB as weightMinusD "
                    "FROM corrections WHERE `date`<='%1'"),
            day.toString(Qt::ISODate));
}

QString StockMovements::stock(const char *plus, const char *minus)
{
    return QStringLiteral("CASE WHEN COUNT(%1)+COUNT(%2)>0 THEN TOTAL(%1)-TOTAL(%2) END")
            .arg(QLatin1String(plus), QLatin1String(minus));
}
