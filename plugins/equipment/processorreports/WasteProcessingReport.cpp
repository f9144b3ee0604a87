/*
 * Builds the section that sets the mass of each waste accepted next to the mass processed in a
 * period. The table head is opened first, one grouped SQL statement then gathers both masses from
 * the waste operations, its rows are written in the order the statement returns them, and the
 * table is closed last.
 */
#include "WasteProcessingReport.h"

#include "Sql.h"
#include "TableCell.h"

#include <QSqlQuery>

// Leaves the table open for the rows; the caller ends it, as wasteSection does.
void WasteProcessingReport::wasteMassTableHead(PageContent &page, const QString &title,
                                               const QString &acceptedCaption, const QString &processedCaption)
{
    const TableCell caption = TableCell().width(25);
    // The caption and the column heads head every sheet the table runs over.
    headedTable(page, 4, title);
    page.beginRow(PageContent::HeadRow);
    page.cell(caption, QStringLiteral("Kod odpadu"));
    page.cell(caption, QStringLiteral("Nazwa rodzaju odpadu"));
    page.cell(caption, acceptedCaption);
    page.cell(caption, processedCaption);
    page.endRow();
}

// Each half of the union fills one mass and puts 0 in the other, so the outer sums keep them
// apart: accepted 5 and 2 with processed 4 give weightA 7 and weightB 4. UNION ALL matters, since
// a plain UNION would merge two operations of equal waste and weight into one. A waste with
// operations of one type still gets a row, with 0 for the other mass.
QString WasteProcessingReport::wasteMassQuery(const QDate &from, const QDate &to,
                                              const int &acceptedType, const int &processedType)
{
    return filledIn(QStringLiteral(
                            "SELECT s.waste_id as waste_id, r.code as code, r.name as name, "
                            "SUM(s.weightA) as weightA, SUM(s.weightB) as weightB FROM ("
                            "SELECT o.waste_id as waste_id,oo.weight as weightA,0 as weightB "
                            "FROM electronic_wastes o,electronic_waste_operations oo "
                            "WHERE o.id=oo.electronicWaste_id AND oo.electronicWasteOperationType_id=%3 "
                            "AND oo.date BETWEEN date('%1') AND date('%2') "
                            "UNION ALL SELECT o.waste_id,0,oo.weight "
                            "FROM electronic_wastes o,electronic_waste_operations oo "
                            "WHERE o.id=oo.electronicWaste_id AND oo.electronicWasteOperationType_id=%4 "
                            "AND oo.date between date('%1') AND date('%2') ) s "
                            "LEFT JOIN wastes r ON r.id=s.waste_id GROUP BY s.waste_id ORDER BY s.waste_id"),
                    sqlDate(from), sqlDate(to), acceptedType, processedType);
}

void WasteProcessingReport::wasteSection(PageContent &page, const Section &section, const QDate &from,
                                         const QDate &to)
{
    wasteMassTableHead(page, section.title, section.acceptedCaption, section.processedCaption);
    QSqlQuery query;
    if (Sql::exec(query, wasteMassQuery(from, to, section.acceptedType, section.processedType))) {
        while (Sql::next(query)) {
            twoTextTwoValueRow(page, query.value("code"), query.value("name"),
                               quantityText(query.value("weightA"), true), quantityText(query.value("weightB"), true));
        }
    }
    // Runs after a failed statement too, so the table then has its heading rows alone and is still
    // closed.
    page.endTable();
}
