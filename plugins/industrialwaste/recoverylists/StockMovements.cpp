/*
 * Builds, as text only, the SQL that merges storage releases, storage intakes and stock
 * corrections into one row per waste. The caller's column expressions, such as those from stock(),
 * are put into the outer select and sum over all three sources. FirstWastes narrows the three
 * inner selects, and reads() describes to it the cost of running them.
 */
#include "StockMovements.h"

#include "summarytables/FirstWastes.h"
#include "RegisterKinds.h"

QString StockMovements::perWaste(const QDate &day, const QString &columns, const FirstWastes &wastes)
{
    const QString last = day.toString(Qt::ISODate);
    // The first select of the UNION gives the merged columns their names; the other two match it
    // by position, so a column added here must be added to them at the same place.
    const QString releases = (QStringLiteral(
                                     "SELECT waste_id, storagepurposeid AS sid, NULL AS weightPlus, "
                                     "originWeight AS weightMinus, NULL AS weightPlusD, dryWeightA AS weightMinusD, "
                                     "1 AS source, id FROM industrial_wastes %1WHERE ifnull(template,0)=0 "
                                     "AND industrialWasteOperationType_id=")
                                             + sqlId(Register::OperationType::FromStorage)
                                             + QStringLiteral(" AND originDate<='%2'"))
                                     .arg(wastes.byWaste(), last);
    const QString intakes = (QStringLiteral(
                                    "SELECT p.waste_id, g.storagepurposeid, g.weight, NULL, g.dryWeight, NULL, 2, "
                                    "g.id FROM %1WHERE ifnull(p.template,0)=0 AND g.date<='%2' "
                                    "AND g.industrialWasteManagementType_id=")
                                            + sqlId(Register::ManagementType::Storage))
                                    .arg(wastes.managementsOfPeriod(QDate(), day), last);
    // A correction can fill both sides at once, weightA as added and weightB as taken mass.
    const QString corrections = QStringLiteral("SELECT waste_id, storagepurposeid, weightA, weightB, DweightA, "
                                               "DweightB, 3, id FROM corrections WHERE `date`<='%1'")
                                        .arg(last);
    // The numbers 1, 2 and 3 in source, then id, fix the summing order within a waste.
    return QStringLiteral("SELECT waste_id, %1 FROM (%2 UNION ALL %3 UNION ALL %4 ORDER BY waste_id, source, id) "
                          "GROUP BY waste_id ORDER BY waste_id")
            .arg(columns, wastes.withNone(releases, QStringLiteral("waste_id")),
                 wastes.withNone(intakes, QStringLiteral("p.waste_id")),
                 wastes.withNone(corrections, QStringLiteral("waste_id")));
}

FirstWastes::Reads StockMovements::reads(int statements)
{
    FirstWastes::Reads reads;
    reads.passes = 2 * statements;
    // A stock reads every movement up to the period's end.
    reads.periodOnly = false;
    reads.corrections = true;
    // These two kinds must stay the ones perWaste() filters by.
    reads.managementTypes = {7};
    reads.recordTypes = {6};
    return reads;
}

QString StockMovements::stock(const char *plus, const char *minus)
{
    return QStringLiteral("balance(%1,%2)").arg(QLatin1String(plus), QLatin1String(minus));
}
