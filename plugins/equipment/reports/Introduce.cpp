#include "Introduce.h"

#include "Markup.h"
#include "Sql.h"

#include <QSqlQuery>

namespace {

// The battery kind's name; empty for none or an unknown id.
QVariant batteryName(const QVariant &battery)
{
    return Document::packagingProduct(battery.toInt()).value(QStringLiteral("name"));
}

} // namespace

Introduce::Introduce() = default;

QString Introduce::name() const
{
    return QStringLiteral("Ilość i masa wprowadzonego sprzętu");
}

int Introduce::formGroups() const
{
    return 1;
}

Document::PageList Introduce::prepare(const Values &values)
{
    const Frame frame{
        QStringLiteral("SPRAWOZDANIE O ILOŚCI I MASIE SPRZĘTU WPROWADZONEGO DO OBROTU NA "
                       "TERYTORIUM KRAJU OD %1 DO %2"),
        QString(), QStringLiteral("I. DANE WPROWADZAJĄCEGO SPRZĘT"),
        QStringLiteral("V. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE") };
    return framedPage(values, frame, [](const QDate &from, const QDate &to) {
        return groupSection(QStringLiteral("II. DANE DOTYCZĄCE WPROWADZONEGO DO OBROTU NA "
                                           "TERYTORIUM KRAJU SPRZĘTU PRZEZNACZONEGO DLA "
                                           "GOSPODARSTW DOMOWYCH W GRUPACH 1-4 ORAZ 6-10"),
                            QStringLiteral("target=0 AND electronicProduct_id<>205"), from, to)
                + lightingSection(from, to)
                + groupSection(QStringLiteral("IV. DANE DOTYCZĄCE WPROWADZONEGO DO OBROTU NA "
                                              "TERYTORIUM KRAJU SPRZĘTU INNEGO NIŻ PRZEZNACZONY "
                                              "DLA GOSPODARSTW DOMOWYCH"),
                               QStringLiteral("target=1"), from, to);
    });
}

QString Introduce::groupSection(const QString &title, const QString &condition,
                                const QDate &from, const QDate &to)
{
    QString html = equipmentTableHead(title, false);
    QSqlQuery query;
    const QString statement =
            filledIn(QStringLiteral("SELECT electronicProduct_id, battery, "
                                    "SUM(hardwareWeight) AS hardwareWeight, "
                                    "SUM(hardwareCount) AS hardwareCount, "
                                    "SUM(batteryCount) AS batteryCount, "
                                    "SUM(batteryWeight) AS batteryWeight, "
                                    "SUM(lightWeight) AS lightWeight FROM ("
                                    "SELECT electronicProduct_id, battery, hardwareWeight, hardwareCount, "
                                    "batteryCount, batteryWeight, lightWeight, target FROM electronics w "
                                    "WHERE `date` BETWEEN date('%1') AND date('%2')) WHERE "),
                     sqlDate(from), sqlDate(to))
            + condition + QStringLiteral(" GROUP BY electronicProduct_id");
    if (Sql::exec(query, statement)) {
        while (query.next()) {
            const QVariant group = query.value("electronicProduct_id");
            html += equipmentRow(productText(group), groupKinds(group),
                                 quantityText(query.value("hardwareCount"), true),
                                 quantityText(query.value("hardwareWeight"), true),
                                 batteryName(query.value("battery")),
                                 quantityText(query.value("batteryCount"), true),
                                 quantityText(query.value("batteryWeight"), true), false);
        }
    }
    return html + QStringLiteral("</table>");
}

QString Introduce::lightingSection(const QDate &from, const QDate &to)
{
    QString html = equipmentTableHead(QStringLiteral("III. DANE DOTYCZĄCE WPROWADZONEGO DO OBROTU "
                                                     "NA TERYTORIUM KRAJU SPRZĘTU OŚWIETLENIOWEGO "
                                                     "PRZEZNACZONEGO DLA GOSPODARSTW DOMOWYCH"),
                                      true);
    // An entry counts in full in the row of each kind it lists.
    QSqlQuery query;
    const QString statement = filledIn(QStringLiteral(
            "SELECT wr.electronicProduct_id as electronicProduct_id, "
            "SUM(w.hardwareWeight) as hardwareWeight, SUM(w.hardwareCount) as hardwareCount, "
            "SUM(w.batteryCount) as batteryCount, SUM(w.batteryWeight) as batteryWeight, "
            "SUM(w.lightWeight) as lightWeight, w.battery FROM electronics w, "
            "electronics_products wr WHERE w.date BETWEEN date('%1') and date('%2') "
            "AND w.electronicProduct_id=205 AND w.target=0 AND wr.electronic_id=w.id "
            "GROUP BY wr.electronicProduct_id"), sqlDate(from), sqlDate(to));
    if (Sql::exec(query, statement)) {
        while (query.next()) {
            html += equipmentRow(productText(query.value("electronicProduct_id")),
                                 quantityText(query.value("hardwareCount"), true),
                                 quantityText(query.value("lightWeight"), true),
                                 quantityText(query.value("hardwareWeight"), true),
                                 batteryName(query.value("battery")),
                                 quantityText(query.value("batteryCount"), true),
                                 quantityText(query.value("batteryWeight"), true), true);
        }
    }
    return html + QStringLiteral("</table>");
}

QString Introduce::equipmentTableHead(const QString &title, const bool &lighting)
{
    QString html = QStringLiteral("<table>");
    html += filledIn(QStringLiteral("<tr><td background-color=\"#e5e5e5\" colspan=\"7\">"
                                    "<p bold=\"1\">%1</p></td></tr>"), title);
    html += QStringLiteral("<tr>");
    if (lighting) {
        html += QStringLiteral(
                "<td width=\"16%\" rowspan=\"2\"><p>Numer i nazwa rodzaju sprzętu "
                "oświetleniowego</p></td>"
                "<td width=\"14%\" rowspan=\"2\"><p>Ilość sprzętu [szt]</p></td>"
                "<td width=\"14%\" rowspan=\"2\"><p>Masa opraw oświetleniowych, w których łączna "
                "masa metali, minerałów, szkła oraz drewna przekracza 90 % masy wyrobu [kg]</p>"
                "</td>");
    } else {
        html += QStringLiteral(
                "<td width=\"16%\" rowspan=\"2\"><p>Numer i nazwa grupy sprzętu</p></td>"
                "<td width=\"14%\" rowspan=\"2\"><p>Numer i nazwa rodzaju sprzętu</p></td>"
                "<td width=\"14%\" rowspan=\"2\"><p>Ilość sprzętu [szt]</p></td>");
    }
    html += QStringLiteral(
            "<td width=\"14%\" rowspan=\"2\"><p>Masa sprzętu [kg]</p></td>"
            "<td colspan=\"3\"><p>Baterie i akumulatory stosowane na potrzeby działania sprzętu"
            "</p></td></tr>"
            "<tr><td width=\"14%\"><p>Rodzaj</p></td><td width=\"14%\"><p>ilość [szt]</p></td>"
            "<td width=\"14%\"><p>masa [kg]</p></td></tr>");
    return html;
}

QString Introduce::equipmentRow(const QVariant &cell1, const QVariant &cell2, const QVariant &cell3,
                                const QVariant &cell4, const QVariant &cell5,
                                const QVariant &cell6, const QVariant &cell7,
                                const bool &lighting)
{
    const QString text = QStringLiteral("<td><p>%1</p></td>");
    const QString value = QStringLiteral("<td><p align=\"right\">%1</p></td>");
    QString html = QStringLiteral("<tr>");
    html += filledIn(text, Markup::escape(cell1));
    html += filledIn(lighting ? value : text, Markup::escape(cell2));
    html += filledIn(value, Markup::escape(cell3));
    html += filledIn(value, Markup::escape(cell4));
    html += filledIn(text, Markup::escape(cell5));
    html += filledIn(value, Markup::escape(cell6));
    html += filledIn(value, Markup::escape(cell7));
    return html + QStringLiteral("</tr>");
}
