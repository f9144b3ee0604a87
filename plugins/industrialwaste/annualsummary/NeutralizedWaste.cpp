#include "NeutralizedWaste.h"

#include "SummaryMarkup.h"

#include "Sql.h"
#include "TableMarkup.h"

#include <QSqlQuery>

namespace {

QString headCells()
{
    return QStringLiteral(
            "<tr>"
            "<td background-color=\"#e5e5e5\" rowspan=\"2\" width=\"10%\"><p align=\"center\">Lp.</p></td>"
            "<td background-color=\"#e5e5e5\" rowspan=\"2\" width=\"14%\"><p align=\"center\">"
            "Kod odpadów</p></td>"
            "<td background-color=\"#e5e5e5\" rowspan=\"2\" width=\"40%\"><p>Rodzaj odpadów</p></td>"
            "<td background-color=\"#e5e5e5\" colspan=\"2\"><p>Masa odpadów [Mg]</p></td>");
}

QString massHeadCells()
{
    return QStringLiteral(
            "<td background-color=\"#e5e5e5\" width=\"15%\"><p>masa odpadów</p></td>"
            "<td background-color=\"#e5e5e5\" width=\"15%\"><p>sucha masa odpadów</p></td>");
}

} // namespace

QString NeutralizedWaste::name() const
{
    return QStringLiteral("Dział  6. Rodzaje i ilości unieszkodliwionych odpadów");
}

int NeutralizedWaste::editor() const
{
    return 0x3001A0;
}

QString NeutralizedWaste::neutralizedWasteHeading(const QDate &from, const QDate &to)
{
    return QStringLiteral("<h1 align=\"center\">Dział 6. Zbiorcze zestawienie danych o rodzajach "
                          "i ilościach unieszkodliwionych odpadów</h1>")
            + SummaryMarkup::periodLine(from, to);
}

QString NeutralizedWaste::neutralizedTableHeadA(const QString &caption)
{
    return l(QStringLiteral("<h2>%1</h2>"), caption) + TableMarkup::tableOpen() + headCells()
            + QStringLiteral("<td background-color=\"#e5e5e5\" rowspan=\"2\" width=\"10%\">"
                             "<p>Proces unieszkodliwiania D</p></td></tr><tr>")
            + massHeadCells() + QStringLiteral("</tr>");
}

QString NeutralizedWaste::neutralizedTableHeadB(const QString &caption)
{
    return l(QStringLiteral("<h2 spacing-top=\"20\">%1</h2>"), caption) + TableMarkup::tableOpen()
            + headCells()
            + QStringLiteral("<td background-color=\"#e5e5e5\" colspan=\"2\">"
                             "<p>Proces unieszkodliwiania</p></td></tr><tr>")
            + massHeadCells()
            + QStringLiteral("<td background-color=\"#e5e5e5\" width=\"5%\"><p>D</p></td>"
                             "<td background-color=\"#e5e5e5\" width=\"5%\"><p>Lp</p></td></tr>");
}

QString NeutralizedWaste::neutralizedWasteQuery(int type, int process, const QDate &from,
                                                const QDate &to, bool outside)
{
    const QString start = from.toString(Qt::ISODate);
    const QString end = to.toString(Qt::ISODate);
    const int flag = outside ? 1 : 0;
    const QString owner = l(
            QStringLiteral(
                    "SELECT r.code as wasteCode, r.id as waste_id, r.name as wasteName, m.name as name, "
                    "sum(g.weight) AS weightA, sum(g.dryWeight) AS weightB, "
                    "sum(g.recoverySomeNumber) as number FROM industrial_wastes p "
                    "INNER JOIN industrial_waste_managements g ON g.industrialWaste_id=p.id "
                    "INNER JOIN wastes r ON r.id=p.waste_id INNER JOIN owners pd ON g.ownerB_id=pd.id "
                    "LEFT OUTER JOIN neutralization_methods m ON m.id=g.neutralizationMethod_id "
                    "WHERE ifnull(p.template,0)=0 AND g.recoveryCheckB=%5 "
                    "AND (g.industrialWasteManagementType_id=%1 or "
                    "(g.industrialWasteManagementType_id=7 and g.neutralizationMethod_id=%2)) "
                    "and g.date between date('%3') and date('%4') AND %6 "
                    "GROUP BY r.id, m.id HAVING count(*)>0"),
            type, process, start, end, flag,
            QStringLiteral("(pd.company = 0 or pd.company is null)"));
    const QString noOwner = l(
            QStringLiteral(
                    "SELECT r.code as wasteCode, r.id as waste_id, r.name as wasteName, m.name as name, "
                    "sum(g.weight) AS weightA, sum(g.dryWeight) AS weightB, "
                    "sum(g.recoverySomeNumber) as number FROM industrial_wastes p "
                    "INNER JOIN industrial_waste_managements g ON g.industrialWaste_id=p.id "
                    "INNER JOIN wastes r ON r.id=p.waste_id "
                    "LEFT OUTER JOIN neutralization_methods m ON m.id=g.neutralizationMethod_id "
                    "WHERE ifnull(p.template,0)=0 AND g.recoveryCheckB=%5 "
                    "AND (g.industrialWasteManagementType_id=%1 or "
                    "(g.industrialWasteManagementType_id=7 and g.neutralizationMethod_id=%2)) "
                    "and g.date between date('%3') and date('%4') AND g.ownerB_id=0 "
                    "GROUP BY r.id, m.id HAVING count(*)>0"),
            type, process, start, end, flag);
    // Both halves are whole statements already: joined as they are, so that
    // no text of one is taken for a marker of the other.
    return QStringLiteral("SELECT * FROM (") + owner + QStringLiteral(" UNION ALL ") + noOwner
            + QLatin1Char(')');
}

Document::PageList NeutralizedWaste::prepare(const Values &values)
{
    QDate from = values.value(QStringLiteral("dateFrom")).toDate();
    QDate to = values.value(QStringLiteral("dateTo")).toDate();
    const bool sum = values.value(QStringLiteral("sum")).toBool();
    dateLastYear(from, to);

    QString markup = neutralizedWasteHeading(from, to);
    int rows = 0;
    for (const bool outside : {false, true}) {
        markup += outside ? neutralizedTableHeadB(QStringLiteral(
                          "Tabela B. Zbiorcze zestawienie danych o rodzajach i ilościach "
                          "unieszkodliwionych odpadów poza instalacjami i urządzeniami"))
                          : neutralizedTableHeadA(QStringLiteral(
                                  "Tabela A. Zbiorcze zestawienie danych o rodzajach i ilościach "
                                  "unieszkodliwionych odpadów w instalacjach lub urządzeniach"));
        double massSum = 0;
        double dryMassSum = 0;
        int number = 1;
        QSqlQuery query;
        if (Sql::exec(query, neutralizedWasteQuery(3, 29, from, to, outside))) {
            while (query.next()) {
                const QSqlRecord waste
                        = Document::waste(query.value(QStringLiteral("waste_id")).toInt());
                const QString kind = oldWasteNameHelper(to.year(), waste);
                const double mass = query.value(QStringLiteral("weightA")).toDouble();
                const QVariant dryMass = query.value(QStringLiteral("weightB"));
                const QVariant code = query.value(QStringLiteral("wasteCode"));
                const QVariant process = query.value(QStringLiteral("name"));
                markup += outside ? SummaryMarkup::wasteMethodRow7(
                                  number, code, kind, d(mass, true), d(dryMass, true), process,
                                  d(query.value(QStringLiteral("number")), true))
                                  : SummaryMarkup::wasteMethodRow(number, code, kind, d(mass, true),
                                                                  d(dryMass, true), process);
                ++number;
                massSum += mass;
                dryMassSum += dryMass.toDouble();
            }
        }
        if (sum) {
            markup += outside ? SummaryMarkup::sumRowWide(d(massSum, true), d(dryMassSum, true))
                              : SummaryMarkup::sumRow(d(massSum, true), d(dryMassSum, true));
        }
        markup += TableMarkup::tableClose();
        rows += number - 1;
    }
    if (rows == 0)
        return PageList();
    return {Page(QStringLiteral("Dokument"), markup)};
}
