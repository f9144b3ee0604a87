/*
 * Builds the collector's report for a period. entries() gives framedPage() the headings and a
 * callback, which adds the collection points and then the equipment table. equipmentSection() runs
 * massQuery() for one row of sums per group and, for each of those rows, collectedKinds() for the
 * group's kinds. The head and row methods write the same five columns, so they have to change
 * together.
 */
#include "Picked.h"

#include "PeriodForm.h"
#include "frame/EquipmentLogging.h"

#include "Sql.h"
#include "TableCell.h"
#include "frame/EquipmentOperations.h"

#include <QSqlQuery>

Picked::Picked() = default;

QString Picked::name() const
{
    return QStringLiteral("Masa zebranego i przekazanego do przetworzenia zużytego sprzętu");
}

Document::FormGroups Picked::formGroups() const
{
    return PeriodForm::Period;
}

PageEntries Picked::entries(const Values &values)
{
    const Frame frame{
        QStringLiteral("SPRAWOZDANIE O MASIE ZEBRANEGO I PRZEKAZANEGO DO PROWADZĄCEGO ZAKŁAD "
                       "PRZETWARZANIA ZUŻYTEGO SPRZĘTU OD %1 DO %2"),
        QString(), QStringLiteral("I. DANE ZBIERAJĄCEGO ZUŻYTY SPRZĘT"),
        QStringLiteral("III. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE") };
    return framedPage(values, frame, [](PageContent &page, const QDate &from, const QDate &to) {
        collectionPoints(page);
        equipmentSection(page, from, to);
    });
}

void Picked::equipmentSection(PageContent &page, const QDate &from, const QDate &to)
{
    collectedEquipmentTableHead(page);
    QSqlQuery query;
    // If the statement fails, the loop is skipped and the table is still closed, leaving its head
    // without rows.
    if (Sql::exec(query, massQuery(from, to))) {
        while (Sql::next(query)) {
            const QVariant group = query.value("electronicProduct_id");
            // A group with handovers in the period but nothing collected in it still gets a row:
            // its kinds are empty, because collectedKinds() goes by the collection date, and both
            // collected masses are sums of zeros.
            collectedEquipmentRow(page, productText(group), collectedKinds(group, from, to),
                                  quantityText(query.value("wA"), true), quantityText(query.value("wB"), true),
                                  quantityText(query.value("wC"), true));
        }
    }
    page.endTable();
}

// Collected and handed over masses come from separate branches, each with zeros in the other's
// columns, and are summed afterwards. Joining the handovers directly to the entries would repeat
// an entry's own weights: with houseWeight 100 and handovers of 40 and 60, the branches give wA
// 100 and wC 100, while a join would give wA 200. UNION ALL is needed because UNION would merge
// two equal handovers of one entry.
QString Picked::massQuery(const QDate &from, const QDate &to)
{
    // The pieces are joined before filledIn() runs, so the two dates reach the placeholders of
    // both branches.
    return filledIn(QStringLiteral(
                            "SELECT electronicProduct_id, SUM(weightA) as wA, SUM(weightB) as wB, "
                            "SUM(weightC) as wC, id as id FROM ("
                            "SELECT w.electronicProduct_id, w.houseWeight as weightA, "
                            "w.otherWeight as weightB, 0 as weightC, w.id FROM electronics w "
                            "WHERE operationDate BETWEEN date('%1') AND date('%2') "
                            "UNION ALL SELECT w.electronicProduct_id, 0, 0, go.weight, w.id "
                            "FROM electronics w, electronic_managements go WHERE go.electronic_id=w.id "
                            "AND go.electronicManagementOperation_id=")
                            + sqlId(Equipment::ManagementOperation::ToProcessingOperator)
                            + QStringLiteral(" "
                            "AND go.date between date('%1') AND date('%2')) "
                            "GROUP BY electronicProduct_id"),
                    sqlDate(from), sqlDate(to));
}

QString Picked::collectedKinds(const QVariant &groupId, const QDate &from, const QDate &to)
{
    // Entries without a group form a row of their own in massQuery(). Here a null would turn into
    // 0 through toInt() and ask for a group with that id, so it is answered before the statement
    // is built.
    if (groupId.isNull())
        return QString();
    const QString statement = filledIn(QStringLiteral(
            "SELECT DISTINCT r.`index`, r.name FROM electronic_products r,electronics w,"
            "electronics_products wr WHERE w.id=wr.electronic_id AND r.id=wr.electronicProduct_id "
            "AND w.operationDate BETWEEN date('%1') AND date('%2') AND w.electronicProduct_id=%3"),
                                       sqlDate(from), sqlDate(to), groupId.toInt());
    qCDebug(lcEquipment).noquote() << statement;
    return kindLines(statement);
}

void Picked::collectedEquipmentTableHead(PageContent &page)
{
    // The columns but the collected masses run down both caption rows.
    const auto caption = [&page](const char *text) {
        page.cell(TableCell().width(20).rowSpan(2), QString::fromUtf8(text));
    };
    // Three captions of 20 and two source columns of 20 make 100. The second caption row holds
    // just the two source cells, since the other three columns are filled from above by
    // rowSpan(2).
    const TableCell source = TableCell().width(20);
    // The caption and the column heads head every sheet the table runs over.
    headedTable(page, 5, QStringLiteral("II. DANE DOTYCZĄCE ZUŻYTEGO SPRZĘTU"));
    page.beginRow(PageContent::HeadRow);
    caption("Numer i nazwa grupy wprowadzonego sprzętu, z którego powstał zebrany zużyty sprzęt");
    caption("Numer i nazwa rodzaju wprowadzonego sprzętu, z którego powstał zebrany zużyty sprzęt");
    page.cell(TableCell().colSpan(2), QStringLiteral("Masa zebranego zużytego sprzętu [kg]"));
    caption("Masa zużytego sprzętu przekazanego do prowadzącego zakład przetwarzania [kg]");
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    page.cell(source, QStringLiteral("pochodzącego z gospodarstw domowych"));
    page.cell(source, QStringLiteral("pochodzącego od użytkowników innych niż gospodarstwa domowe"));
    page.endRow();
}

void Picked::collectedEquipmentRow(PageContent &page, const QVariant &group, const QVariant &kinds,
                                   const QVariant &households, const QVariant &others, const QVariant &passedOn)
{
    page.beginRow();
    page.valueCell(textCell(), group);
    page.valueCell(textCell(), kinds);
    // The masses must keep this order, households, others, passed on, to stand under their
    // captions.
    for (const QVariant *value : { &households, &others, &passedOn })
        page.valueCell(valueCell(), *value);
    page.endRow();
}
