/*
 * Builds the page of percentage levels reached per equipment group: collection against equipment
 * placed on the market, then recovery and recycling against the mass handed over. `entries`
 * prepares one SQL statement for each table, and `levels` runs whichever it is given. The
 * statements deliver only summed masses; `levels` turns them into percentages through
 * `PrintedPercent` and writes two per row. A single `recovery` flag selects both the captions and
 * the columns that are read, so it has to agree with the statement passed along with it.
 */
#include "State.h"

#include "Decimal.h"
#include "PeriodForm.h"
#include "PrintedPercent.h"
#include "Sql.h"
#include "frame/EquipmentOperations.h"

#include <QSqlQuery>

State::State() = default;

QString State::name() const
{
    return QStringLiteral("Osiągnięte poziomy zbierania, odzysku i recyklingu zużytego sprzętu");
}

Document::FormGroups State::formGroups() const
{
    return PeriodForm::Period;
}

PageEntries State::entries(const Values &values)
{
    const Frame frame{
        QStringLiteral("SPRAWOZDANIE O OSIĄGNIĘTYCH POZIOMACH ZBIERANIA, ODZYSKU I RECYKLINGU "
                       "ZUŻYTEGO SPRZĘTU OD %1 DO %2"),
        QStringLiteral("OŚ - SEE 3"), QStringLiteral("I. DANE WPROWADZAJĄCEGO SPRZĘT"),
        QStringLiteral("IV. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE") };
    return framedPage(values, frame, [](PageContent &page, const QDate &fromDate, const QDate &toDate) {
        // Both dates are turned into SQL text once, so the two statements cover the same period.
        // Each union branch repeats the date filter because each filters on a date of its own.
        const QString from = sqlDate(fromDate);
        const QString to = sqlDate(toDate);
        // Placed on the market by `date`, collected by operationDate; an
        // entry without target counts in neither. Each part sums its rows
        // by kind of equipment, and the parts' sums are added: every mass
        // comes from one part (the others add 0), so the sums are those of
        // the rows in the order read, and the period's rows are not written
        // into one table and sorted whole before the first kind is summed.
        const QString collection = filledIn(QStringLiteral(
                "SELECT g.name as name, g.`index` as code, "
                "r.electronicProduct_id as electronicProduct_id, "
                "SUM(r.MasaPochGosp) as partA, SUM(r.MasaWprowGosp) as wholeA, "
                "SUM(r.MasaPochInne) as partB, SUM(r.MasaWprowInne) as wholeB FROM ("
                "SELECT w.electronicProduct_id, SUM(w.hardwareWeight*(1-w.target)) as MasaWprowGosp, "
                "SUM(w.hardwareWeight*w.target) as MasaWprowInne, SUM(0) as MasaPochGosp, "
                "SUM(0) as MasaPochInne FROM electronics w "
                "WHERE w.`date` BETWEEN date('%1') AND date('%2') AND w.target NOT NULL "
                "GROUP BY w.electronicProduct_id "
                "UNION ALL SELECT w.electronicProduct_id, SUM(0), SUM(0), SUM(w.houseWeight), "
                "SUM(w.otherWeight) FROM electronics w "
                "WHERE w.operationDate BETWEEN date('%1') AND date('%2') AND w.target NOT NULL "
                "GROUP BY w.electronicProduct_id"
                ") r, electronic_products g WHERE r.electronicProduct_id=g.Id "
                "GROUP BY r.electronicProduct_id,g.id HAVING COUNT(*)>0"), from, to);
        // The same: each part summed by kind, then the parts' sums.
        const QString recovery = filledIn(QStringLiteral(
                "SELECT r.electronicProduct_id as electronicProduct_id, g.name as name, "
                "g.`index` as code, "
                "SUM(r.MasaOdpRecycl) as recycled, SUM(r.MasaOdpInne) as recovered, "
                "SUM(r.MasaPonowneUz) as reused, SUM(r.MasaPrzekazane) as handed "
                "FROM ("
                "SELECT w.electronicProduct_id, SUM(go.weight) as MasaPrzekazane, SUM(0) as MasaOdpRecycl, "
                "SUM(0) as MasaOdpInne, SUM(0) as MasaPonowneUz FROM electronics w,electronic_managements go "
                "WHERE go.electronic_id=w.id AND go.electronicManagementOperation_id=")
                + sqlId(Equipment::ManagementOperation::ToProcessingOperator)
                + QStringLiteral(" "
                "AND go.date between date('%1') AND date('%2') GROUP BY w.electronicProduct_id "
                "UNION ALL SELECT w.electronicProduct_id, SUM(0), SUM(oo.weight), SUM(0), SUM(0) "
                "FROM electronics w,electronic_wastes o,electronic_waste_operations oo "
                "WHERE oo.electronicWasteOperationType_id=")
                + sqlId(Equipment::WasteOperation::Recycling)
                + QStringLiteral(" AND w.id=o.electronic_id "
                "AND o.id=oo.electronicWaste_id AND oo.date between date('%1') AND date('%2') "
                "GROUP BY w.electronicProduct_id "
                "UNION ALL SELECT w.electronicProduct_id, SUM(0), SUM(0), SUM(oo.weight), SUM(0) "
                "FROM electronics w,electronic_wastes o,electronic_waste_operations oo "
                "WHERE oo.electronicWasteOperationType_id=")
                + sqlId(Equipment::WasteOperation::OtherRecovery)
                + QStringLiteral(" AND w.id=o.electronic_id "
                "AND o.id=oo.electronicWaste_id AND oo.date between date('%1') AND date('%2') "
                "GROUP BY w.electronicProduct_id "
                "UNION ALL SELECT w.electronicProduct_id, SUM(0), SUM(0), SUM(0), SUM(g.weight) "
                "FROM electronics w,electronic_managements g "
                "WHERE g.electronicManagementOperation_id=")
                + sqlId(Equipment::ManagementOperation::PassedOnForReuse)
                + QStringLiteral(" AND w.id=g.electronic_id "
                "AND g.date between date('%1') AND date('%2') GROUP BY w.electronicProduct_id"
                ") r, electronic_products g WHERE r.electronicProduct_id=g.id "
                "GROUP BY r.electronicProduct_id,g.id HAVING COUNT(*)>0 "
                "ORDER BY g.`index`,g.`name`"), from, to);
        // These calls set the order on the page: `collectionPoints` writes ahead of sections II
        // and III.
        collectionPoints(page);
        levels(page, false, collection);
        // When editing this statement, note that `g` has two meanings: `electronic_managements`
        // inside the last union branch, and `electronic_products` in the outer SELECT.
        levels(page, true, recovery);
    });
}

// The flag and the statement must be passed as a pair. Columns are looked up by name at run time,
// so `true` with the collection statement would compile, but ask for names such as `handed` that
// the result does not have.
void State::levels(PageContent &page, const bool &recovery, const QString &statement)
{
    levelsTableHead(page, recovery);
    QSqlQuery query;
    if (Sql::exec(query, statement)) {
        while (Sql::next(query)) {
            const QVariant group = query.value("electronicProduct_id");
            // Captures the query by reference and reads the row it stands on at the moment of the
            // call, so it is meant for use before the next `Sql::next`.
            const auto mass = [&query](const char *column) { return Decimal::fromVariant(query.value(column)); };
            // The levels of the masses as they would print (PrintedPercent):
            // collected over placed on the market, of households and of
            // other users; or recovered (recycled, otherwise recovered and
            // reused) and recycled (with reused) over the mass handed over.
            QVariant levelA;
            QVariant levelB;
            if (recovery) {
                // With 60 recycled, 20 otherwise recovered, 10 reused and 100 handed over, the
                // first level is 90 over 100 and the second 70 over 100. The handed mass comes
                // from `ToProcessingOperator` operations, not from the `Processed` ones that
                // `Manage` sums. Each mass follows its own operation dates, so a group may have
                // recycling in the period and nothing handed over; `ofMasses` then receives a
                // whole of 0.
                levelA = PrintedPercent::ofMasses(mass("recycled") + mass("recovered") + mass("reused"), mass("handed"));
                levelB = PrintedPercent::ofMasses(mass("recycled") + mass("reused"), mass("handed"));
            } else {
                // The wholes split an entry's weight by its target: 100 kg with target 1 adds 100
                // × (1 - 1) = 0 to `wholeA` and 100 to `wholeB`. The parts do not depend on the
                // target's value, as they sum `houseWeight` and `otherWeight`. One entry can
                // therefore add to both parts but to only one whole.
                levelA = PrintedPercent::ofMasses(mass("partA"), mass("wholeA"));
                levelB = PrintedPercent::ofMasses(mass("partB"), mass("wholeB"));
            }
            // Code and name come from the statement's join with `electronic_products`, so a group
            // missing from that table has no row. Code 5 and name X print as "5 X".
            twoTextTwoValueRow(page, filledIn(QStringLiteral("%1 %2"), query.value("code"), query.value("name")),
                               groupKinds(group), quantityText(levelA, true), quantityText(levelB, true));
        }
    }
    page.endTable();
}

// Both layouts have four columns with widths of 35, 35, 15 and 15, adding up to 100. That lets
// `levels` write the same kind of row for either table.
void State::levelsTableHead(PageContent &page, const bool &recovery)
{
    // The caption and the column heads head every sheet the table runs over.
    headedTable(page, 4, recovery ? QStringLiteral("III. DANE O OSIĄGNIĘTYCH POZIOMACH ODZYSKU I RECYKLINGU")
                                  : QStringLiteral("II. DANE O OSIĄGNIĘTYCH POZIOMACH ZBIERANIA"));
    page.beginRow(PageContent::HeadRow);
    columnCaption(page, 35, "Numer i nazwa grupy wprowadzonego sprzętu, z którego powstał zużyty sprzęt");
    columnCaption(page, 35, "Numer i nazwa rodzaju wprowadzonego sprzętu, z którego powstał zużyty sprzęt");
    // The two captions of each branch must keep the order of `levelA` and `levelB`: recovery
    // before recycling, households before other users. Nothing else on the page tells the two
    // percentages apart.
    if (recovery) {
        columnCaption(page, 15, "Osiągnięty poziom odzysku [%]");
        columnCaption(page, 15, "Osiągnięty poziom recyklingu [%]");
    } else {
        columnCaption(page, 15, "Osiągnięty poziom zbierania zużytego sprzętu pochodzącego z gospodarstw "
                                "domowych [%]");
        columnCaption(page, 15, "Osiągnięty poziom zbierania zużytego sprzętu pochodzącego od użytkowników "
                                "innych niż gospodarstwa domowe [%]");
    }
    page.endRow();
}
