/*
 * Builds the page that follows waste equipment from collection to disposal as six masses per
 * equipment group. `entries` draws the same table twice through `section`, once for each target
 * value. `section` opens the table with `managedMassTableHead`, runs the statement from
 * `managedMassQuery`, passes every result row to `managedMassRow` and closes the table. The six
 * masses are brought together in SQL, not in C++, so the column aliases in the statement are the
 * link between the query and the table.
 */
#include "Manage.h"

#include "PeriodForm.h"
#include "Sql.h"
#include "TableCell.h"
#include "frame/EquipmentOperations.h"

#include <QSqlQuery>

Manage::Manage() = default;

QString Manage::name() const
{
    return QStringLiteral("Masa zebranego i zagospodarowanego zużytego sprzętu");
}

Document::FormGroups Manage::formGroups() const
{
    return PeriodForm::Period;
}

PageEntries Manage::entries(const Values &values)
{
    const Frame frame{
        QStringLiteral("SPRAWOZDANIE O MASIE ZUŻYTEGO SPRZĘTU ZEBRANEGO, PODDANEGO PRZETWARZANIU, "
                       "ODZYSKOWI W TYM RECYKLINGOWI ORAZ UNIESZKODLIWIANIU OD %1 DO %2"),
        QStringLiteral("OŚ - SEE 2"), QStringLiteral("I. DANE WPROWADZAJĄCEGO SPRZĘT"),
        QStringLiteral("IV. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE") };
    return framedPage(values, frame, [](PageContent &page, const QDate &from, const QDate &to) {
        section(page, QStringLiteral("II. DANE O ZUŻYTYM SPRZĘCIE POCHODZĄCYM Z GOSPODARSTW "
                                     "DOMOWYCH"), from, to, 0);
        section(page, QStringLiteral("III. DANE O ZUŻYTYM SPRZĘCIE POCHODZĄCYM OD UŻYTKOWNIKÓW "
                                         "INNYCH NIŻ GOSPODARSTWA DOMOWE"), from, to, 1);
    });
}

// Query errors and periods without data give the same result, a table with its head alone, because
// `endTable` runs whether or not rows were read.
void Manage::section(PageContent &page, const QString &caption, const QDate &from, const QDate &to,
                     const int &target)
{
    managedMassTableHead(page, caption);
    QSqlQuery query;
    if (Sql::exec(query, managedMassQuery(from, to, target))) {
        while (Sql::next(query)) {
            const QVariant group = query.value("electronicProduct_id");
            // Values are fetched by alias, so the order of the SELECT list does not matter here,
            // but the order of these arguments does. Reuse comes third among the masses in the
            // table, although the union branches carry it last.
            managedMassRow(page, productText(group), groupKinds(group),
                                   quantityText(query.value("MasaPochOgolem"), true),
                                   quantityText(query.value("MasaPrzetw"), true),
                                   quantityText(query.value("MasaPonowneUz"), true),
                                   quantityText(query.value("MasaOdpRecycl"), true),
                                   quantityText(query.value("MasaOdpInne"), true),
                                   quantityText(query.value("MasaOdpUnieszk"), true));
        }
    }
    page.endTable();
}

// Stacks one branch per mass and sums them by group. An entry with 100 kg collected and two
// processing operations of 40 and 30 kg gives three rows, which sum to 100 collected and 70
// processed. Joining the operations to the entry in a single SELECT would repeat the 100 for each
// of them and give 200. UNION ALL is needed as well: plain UNION would merge two equal operations
// of 40 kg into one.
QString Manage::managedMassQuery(const QDate &from, const QDate &to, const int &target)
{
    const QString first = sqlDate(from);
    const QString last = sqlDate(to);
    // Every branch yields group, collected, processed, recycled, other
    // recovery, disposal, target and reuse, in this order.
    QString statement = QStringLiteral(
            "SELECT electronicProduct_id,SUM(MasaPochOgolem) AS MasaPochOgolem,"
            "SUM(MasaPrzetw) AS MasaPrzetw, SUM(MasaOdpRecycl) AS MasaOdpRecycl,"
            "SUM(MasaOdpInne) AS MasaOdpInne,SUM(MasaOdpUnieszk) AS MasaOdpUnieszk,"
            "SUM(MasaPonowneUz) AS MasaPonowneUz FROM (");
    // The first branch names the columns for the whole union; those after it are matched by
    // position alone. An entry without an `operationDate` fails BETWEEN and adds no collected
    // mass, yet its later operations can still count.
    statement += filledIn(QStringLiteral(
            "SELECT w.electronicProduct_id as electronicProduct_id, "
            "w.hardwareWeightAmount as MasaPochOgolem, 0 as MasaPrzetw, 0 as MasaOdpRecycl, "
            "0 as MasaOdpInne, 0 as MasaOdpUnieszk, w.target as target, 0 as MasaPonowneUz "
            "FROM electronics w WHERE operationDate BETWEEN date('%1') and date('%2')"),
                          first, last);
    // The period applies to the operation, not to the entry. Equipment collected before the first
    // day but processed within the period counts here and not as collected, so a group's processed
    // mass can exceed its collected mass. The id is joined in as text, which leaves `%1` and `%2`
    // to the dates.
    statement += filledIn(QStringLiteral(
            " UNION ALL SELECT w.electronicProduct_id,0,go.weight,0,0,0,w.target,0 "
            "FROM electronics w,electronic_managements go WHERE go.electronic_id=w.Id "
            "AND go.electronicManagementOperation_id=")
            + sqlId(Equipment::ManagementOperation::Processed)
            + QStringLiteral("  AND go.date between date('%1') "
            "and date('%2')"), first, last);
    // The weight stands in the eighth place, after the target. One place earlier it would be read
    // as the target, and the filter at the end would drop or misplace the row.
    statement += filledIn(QStringLiteral(
            " UNION ALL SELECT w.electronicProduct_id,0,0, 0,0,0, w.target, go.weight "
            "FROM electronics w,electronic_managements go WHERE go.electronic_id=w.Id "
            "AND go.electronicManagementOperation_id=")
            + sqlId(Equipment::ManagementOperation::PassedOnForReuse)
            + QStringLiteral("  AND go.date between date('%1') "
            "and date('%2')"), first, last);
    // Waste operations hang two steps from the entry, through `electronic_wastes`, so an entry
    // that produced several wastes adds the operations of each. This branch and the next two
    // differ in the operation type and in which place holds the weight.
    statement += filledIn(QStringLiteral(
            " UNION ALL SELECT w.electronicProduct_id,0,0,oo.weight,0,0, w.target, 0 "
            "FROM electronics w,electronic_wastes o,electronic_waste_operations oo "
            "WHERE o.electronic_id=w.id AND oo.electronicWaste_id=o.id "
            "AND oo.electronicWasteOperationType_id=")
            + sqlId(Equipment::WasteOperation::Recycling)
            + QStringLiteral(" AND oo.date between  date('%1') "
            "and date('%2')"), first, last);
    statement += filledIn(QStringLiteral(
            " UNION ALL SELECT w.electronicProduct_id,0,0,0,oo.weight,0, w.target, 0 "
            "FROM electronics w,electronic_wastes o,electronic_waste_operations oo "
            "WHERE o.electronic_id=w.id AND oo.electronicWaste_id=o.id "
            "AND oo.electronicWasteOperationType_id=")
            + sqlId(Equipment::WasteOperation::OtherRecovery)
            + QStringLiteral(" AND oo.date between date('%1') "
            "and date('%2')"), first, last);
    statement += filledIn(QStringLiteral(
            " UNION ALL SELECT w.electronicProduct_id,0,0,0,0,oo.weight, w.target, 0 "
            "FROM electronics w,electronic_wastes o,electronic_waste_operations oo "
            "WHERE o.electronic_id=w.id AND oo.electronicWaste_id=o.id "
            "AND oo.electronicWasteOperationType_id=")
            + sqlId(Equipment::WasteOperation::Disposal)
            + QStringLiteral(" AND oo.date between date('%1') "
            "and date('%2')"), first, last);
    // The target is filtered once over the whole union, which is why each branch has to pass
    // `w.target` on. An entry with a null target equals neither 0 nor 1 and is left out of both
    // sections.
    statement += filledIn(QStringLiteral(") WHERE target=%1 GROUP BY electronicProduct_id"), target);
    return statement;
}

void Manage::managedMassTableHead(PageContent &page, const QString &caption)
{
    // The caption and the column heads head every sheet the table runs over.
    headedTable(page, ColumnCount, caption);
    page.beginRow(PageContent::HeadRow);
    // The eight captions follow the order of `managedMassRow`, and their widths add up to 100: 2 ×
    // 14 + 6 × 12. A new column needs its width taken from the others.
    columnCaption(page, 14, "Numer i nazwa grupy wprowadzonego sprzętu, z którego powstał zużyty sprzęt");
    columnCaption(page, 14, "Numer i nazwa rodzaju wprowadzonego sprzętu, z którego powstał zużyty sprzęt");
    columnCaption(page, 12, "Masa zebranego zużytego sprzętu [kg]");
    columnCaption(page, 12, "Masa zużytego sprzętu poddanego przetwarzaniu [kg]");
    columnCaption(page, 12, "Masa zużytego sprzętu lub części składowych pochodzących ze zużytego sprzętu "
                            "przekazanych do ponownego użycia [kg]");
    columnCaption(page, 12, "Masa odpadów powstałych z przetworzenia zużytego sprzętu poddanych procesowi "
                            "recyklingu [kg]");
    columnCaption(page, 12, "Masa odpadów powstałych z przetworzenia zużytego sprzętu poddanych procesowi "
                            "odzysku innego niż recykling [kg]");
    columnCaption(page, 12, "Masa odpadów powstałych z przetworzenia zużytego sprzętu przekazanych do "
                            "unieszkodliwiania [kg]");
    page.endRow();
}

void Manage::managedMassRow(PageContent &page, const QVariant &group, const QVariant &kinds,
                            const QVariant &collected, const QVariant &processed,
                            const QVariant &reused, const QVariant &recycled,
                            const QVariant &recovered, const QVariant &disposed)
{
    // The texts carry their alignment on the cell, the masses on the paragraph.
    const TableCell text = TableCell().align(TableCell::Align::Left);
    page.beginRow();
    page.valueCell(text, group);
    page.valueCell(text, kinds);
    // The list holds pointers so that the QVariants are not copied; its order is the order of the
    // mass columns.
    for (const QVariant *value : { &collected, &processed, &reused, &recycled, &recovered, &disposed })
        page.valueCell(valueCell(), *value);
    page.endRow();
}
