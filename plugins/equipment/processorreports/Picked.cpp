#include "Picked.h"

#include "frame/EquipmentLogging.h"

#include "Markup.h"
#include "Sql.h"

#include <QSqlQuery>

Picked::Picked() = default;

QString Picked::name() const
{
    return QStringLiteral("Masa zebranego i przekazanego do przetworzenia zużytego sprzętu");
}

int Picked::formGroups() const
{
    return 1;
}

Document::PageList Picked::prepare(const Values &values)
{
    const Frame frame{
        QStringLiteral("SPRAWOZDANIE O MASIE ZEBRANEGO I PRZEKAZANEGO DO PROWADZĄCEGO ZAKŁAD "
                       "PRZETWARZANIA ZUŻYTEGO SPRZĘTU OD %1 DO %2"),
        QString(), QStringLiteral("I. DANE ZBIERAJĄCEGO ZUŻYTY SPRZĘT"),
        QStringLiteral("III. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE") };
    return framedPage(values, frame, [](const QDate &from, const QDate &to) {
        return collectionPoints() + equipmentSection(from, to);
    });
}

QString Picked::equipmentSection(const QDate &from, const QDate &to)
{
    QString html = collectedEquipmentTableHead();
    QSqlQuery query;
    if (Sql::exec(query, massQuery(from, to))) {
        while (query.next()) {
            const QVariant group = query.value("electronicProduct_id");
            html += collectedEquipmentRow(productText(group), collectedKinds(group, from, to),
                                          quantityText(query.value("wA"), true), quantityText(query.value("wB"), true),
                                          quantityText(query.value("wC"), true));
        }
    }
    return html + QStringLiteral("</table>");
}

QString Picked::massQuery(const QDate &from, const QDate &to)
{
    return filledIn(QStringLiteral(
                            "SELECT electronicProduct_id, SUM(weightA) as wA, SUM(weightB) as wB, "
                            "SUM(weightC) as wC, id as id FROM ("
                            "SELECT w.electronicProduct_id, w.houseWeight as weightA, "
                            "w.otherWeight as weightB, 0 as weightC, w.id FROM electronics w "
                            "WHERE operationDate BETWEEN date('%1') AND date('%2') "
                            "UNION ALL SELECT w.electronicProduct_id, 0, 0, go.weight, w.id "
                            "FROM electronics w, electronic_managements go WHERE go.electronic_id=w.id "
                            "AND go.electronicManagementOperation_id=1 "
                            "AND go.date between date('%1') AND date('%2')) "
                            "GROUP BY electronicProduct_id"),
                    sqlDate(from), sqlDate(to));
}

QString Picked::collectedKinds(const QVariant &groupId, const QDate &from, const QDate &to)
{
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

QString Picked::collectedEquipmentTableHead()
{
    return QStringLiteral(
            "<table>"
            "<tr><td background-color=\"#e5e5e5\" colspan=\"5\"><p bold=\"1\">II. DANE DOTYCZĄCE "
            "ZUŻYTEGO SPRZĘTU</p></td></tr>"
            "<tr>"
            "<td width=\"20%\" rowspan=\"2\"><p>Numer i nazwa grupy wprowadzonego sprzętu, z "
            "którego powstał zebrany zużyty sprzęt</p></td>"
            "<td width=\"20%\" rowspan=\"2\"><p>Numer i nazwa rodzaju wprowadzonego sprzętu, z "
            "którego powstał zebrany zużyty sprzęt</p></td>"
            "<td colspan=\"2\"><p>Masa zebranego zużytego sprzętu [kg]</p></td>"
            "<td width=\"20%\" rowspan=\"2\"><p>Masa zużytego sprzętu przekazanego do "
            "prowadzącego zakład przetwarzania [kg]</p></td>"
            "</tr>"
            "<tr>"
            "<td width=\"20%\"><p>pochodzącego z gospodarstw domowych</p></td>"
            "<td width=\"20%\"><p>pochodzącego od użytkowników innych niż gospodarstwa domowe"
            "</p></td>"
            "</tr>");
}

QString Picked::collectedEquipmentRow(const QVariant &group, const QVariant &kinds,
                                      const QVariant &households, const QVariant &others,
                                      const QVariant &passedOn)
{
    const QString text = QStringLiteral("<td><p>%1</p></td>");
    const QString mass = QStringLiteral("<td><p align=\"right\">%1</p></td>");
    QString html = QStringLiteral("<tr>");
    html += filledIn(text, Markup::escape(group)) + filledIn(text, Markup::escape(kinds));
    for (const QVariant *value : { &households, &others, &passedOn })
        html += filledIn(mass, Markup::escape(*value));
    return html + QStringLiteral("</tr>");
}
