#include "WasteProcessingReport.h"

#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"

#include <QSqlQuery>

QString WasteProcessingReport::wasteMassTableHead(const QString &title,
                                                  const QString &acceptedCaption,
                                                  const QString &processedCaption)
{
    const TableCell caption = TableCell().width(25);
    // The caption and the column heads head every sheet the table runs over.
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(headingRow(4, title)
                                    + TableMarkup::row(caption.text(QStringLiteral("Kod odpadu"))
                                                       + caption.text(QStringLiteral("Nazwa rodzaju odpadu"))
                                                       + caption.text(acceptedCaption) + caption.text(processedCaption)));
}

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

QString WasteProcessingReport::wasteSection(const Section &section, const QDate &from,
                                            const QDate &to)
{
    QString html = wasteMassTableHead(section.title, section.acceptedCaption,
                                      section.processedCaption);
    QSqlQuery query;
    if (Sql::exec(query, wasteMassQuery(from, to, section.acceptedType, section.processedType))) {
        while (Sql::next(query)) {
            html += twoTextTwoValueRow(query.value("code"), query.value("name"),
                                       quantityText(query.value("weightA"), true),
                                       quantityText(query.value("weightB"), true));
        }
    }
    return html + TableMarkup::tableClose();
}
