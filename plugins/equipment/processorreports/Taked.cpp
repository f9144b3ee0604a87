#include "Taked.h"

#include "Sql.h"
#include "TableMarkup.h"

#include <QSqlQuery>

Taked::Taked() = default;

QString Taked::name() const
{
    return QStringLiteral("Przetworzony zużyty sprzęt");
}

int Taked::formGroups() const
{
    return 1;
}

Document::PageList Taked::prepare(const Values &values)
{
    const Frame frame{ QStringLiteral("SPRAWOZDANIE O PRZETWORZONYM ZUŻYTYM SPRZĘCIE OD %1 DO %2"),
                       QString(), QStringLiteral("I. DANE PROWADZĄCEGO ZAKŁAD PRZETWARZANIA"),
                       QStringLiteral("VI. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE") };
    return framedPage(values, frame, [](const QDate &from, const QDate &to) {
        // Sections III to V read the waste operation types 7 to 9 (the
        // acceptances for recycling, other recovery and disposal), as this
        // report always has.
        return equipmentSection(from, to)
                + wasteSection(QStringLiteral("III. DANE DOTYCZĄCE ODPADÓW POWSTAŁYCH Z "
                                              "PRZETWORZENIA ZUŻYTEGO SPRZĘTU PRZEKAZANYCH "
                                              "PROWADZĄCEMU DZIAŁALNOŚĆ W ZAKRESIE RECYKLINGU"),
                               7, from, to)
                + wasteSection(QStringLiteral("IV. DANE DOTYCZĄCE ODPADÓW POWSTAŁYCH Z "
                                              "PRZETWORZENIA ZUŻYTEGO SPRZĘTU PRZEKAZANYCH "
                                              "PROWADZĄCEMU DZIAŁALNOŚĆ W ZAKRESIE INNYCH NIŻ "
                                              "RECYKLING PROCESÓW ODZYSKU"),
                               8, from, to)
                + wasteSection(QStringLiteral("V. DANE DOTYCZĄCE ODPADÓW POWSTAŁYCH Z "
                                              "PRZETWORZENIA ZUŻYTEGO SPRZĘTU PRZEKAZANYCH "
                                              "PROWADZĄCEMU DZIAŁALNOŚĆ W ZAKRESIE "
                                              "UNIESZKODLIWIANIA ODPADÓW"),
                               9, from, to);
    });
}

QString Taked::equipmentSection(const QDate &from, const QDate &to)
{
    QString html = processedEquipmentTableHead();
    QSqlQuery query;
    if (Sql::exec(query, equipmentQuery(from, to))) {
        while (query.next()) {
            const QVariant group = query.value("electronicProduct_id");
            html += TableMarkup::plainRow({ productText(group), processedKinds(group, from, to),
                                            quantityText(query.value("weightA"), true),
                                            quantityText(query.value("weightB"), true),
                                            quantityText(query.value("weightC"), true) });
        }
    }
    return html + TableMarkup::tableClose();
}

QString Taked::wasteSection(const QString &title, const int &type, const QDate &from,
                            const QDate &to)
{
    QString html = transferredWasteTableHead(title);
    QSqlQuery query;
    if (Sql::exec(query, wasteQuery(type, from, to))) {
        while (query.next()) {
            html += TableMarkup::plainRow({ query.value("code"), query.value("name"),
                                            quantityText(query.value("weight"), true) });
        }
    }
    return html + TableMarkup::tableClose();
}

QString Taked::equipmentQuery(const QDate &from, const QDate &to)
{
    // Operation 13 (reuse) is not in the shipped catalogue of management
    // operations; the column prints zero for every group until it is.
    return filledIn(QStringLiteral(
                            "SELECT electronicProduct_id, SUM(weightA) as weightA, SUM(weightB) as weightB, "
                            "SUM(weightC) as weightC FROM ( SELECT w.electronicProduct_id as "
                            "electronicProduct_id, go.weight as weightA, 0 as weightB, 0 as weightC "
                            "FROM electronics w, electronic_managements go WHERE go.electronic_id=w.id "
                            "AND go.electronicManagementOperation_id=2 "
                            "AND go.date BETWEEN date('%1') AND date('%2') "
                            "UNION ALL SELECT w.electronicProduct_id, 0, go.weight, 0 "
                            "FROM electronics w, electronic_managements go WHERE go.electronic_id=w.id "
                            "AND go.electronicManagementOperation_id=3 "
                            "AND go.date BETWEEN date('%1') AND date('%2') "
                            "UNION ALL SELECT w.electronicProduct_id, 0, 0, go.weight "
                            "FROM electronics w, electronic_managements go WHERE go.electronic_id=w.id "
                            "AND go.electronicManagementOperation_id=13 "
                            "AND go.date BETWEEN date('%1') AND date('%2') ) "
                            "GROUP BY electronicProduct_id"),
                    sqlDate(from), sqlDate(to));
}

QString Taked::processedKinds(const QVariant &groupId, const QDate &from, const QDate &to)
{
    if (groupId.isNull())
        return QString();
    return kindLines(filledIn(QStringLiteral(
            "SELECT DISTINCT p.`index`, p.name FROM ( SELECT w.id as id, "
            "w.electronicProduct_id as electronicProduct_id FROM electronics w, "
            "electronic_managements go WHERE go.electronic_id=w.id "
            "AND go.electronicManagementOperation_id=2 "
            "AND go.date BETWEEN date('%2') AND date('%3') "
            "UNION ALL SELECT w.id, w.electronicProduct_id FROM electronics w, "
            "electronic_managements go WHERE go.electronic_id=w.id "
            "AND go.electronicManagementOperation_id=3 "
            "AND go.date BETWEEN date('%2') AND date('%3') "
            "UNION ALL SELECT w.id, w.electronicProduct_id FROM electronics w, "
            "electronic_managements go WHERE go.electronic_id=w.id "
            "AND go.electronicManagementOperation_id=13 "
            "AND go.date BETWEEN date('%2') AND date('%3') ) as abc, electronics_products ep, "
            "electronic_products p WHERE abc.id=ep.electronic_id AND abc.electronicProduct_id =%1 "
            "AND p.id=ep.electronicProduct_id"),
                                groupId.toInt(), sqlDate(from), sqlDate(to)));
}

QString Taked::wasteQuery(const int &type, const QDate &from, const QDate &to)
{
    return filledIn(QStringLiteral(
                            "SELECT r.code, r.name,SUM(oo.weight) AS weight FROM electronic_wastes o,"
                            "electronic_waste_operations oo,wastes r WHERE o.id=oo.electronicWaste_id "
                            "AND oo.electronicWasteOperationType_id=%1 AND o.waste_id=r.id "
                            "AND oo.date BETWEEN date('%2') AND date('%3') GROUP BY r.id"),
                    type, sqlDate(from), sqlDate(to));
}

QString Taked::processedEquipmentTableHead()
{
    return QStringLiteral(
            "<table>"
            "<tr><td background-color=\"#e5e5e5\" colspan=\"5\"><p bold=\"1\">II. DANE DOTYCZĄCE "
            "PRZYJĘTEGO I PRZETWORZONEGO ZUŻYTEGO SPRZĘTU</p></td></tr>"
            "<tr>"
            "<td width=\"30%\"><p>Numer i nazwa grupy wprowadzonego sprzętu, z którego powstał "
            "zużyty sprzęt</p></td>"
            "<td width=\"25%\"><p>Numer i nazwa rodzaju wprowadzonego sprzętu, z którego powstał "
            "zużyty sprzęt</p></td>"
            "<td width=\"15%\"><p>Masa zużytego sprzętu przyjętego do zakładu przetwarzania [kg]"
            "</p></td>"
            "<td width=\"15%\"><p>Masa przetworzonego zużytego sprzętu [kg]</p></td>"
            "<td width=\"15%\"><p>Masa zużytego sprzętu lub części składowych pochodzących ze "
            "zużytego sprzętu przekazanych do ponownego użycia [kg]</p></td>"
            "</tr>");
}

QString Taked::transferredWasteTableHead(const QString &title)
{
    return filledIn(QStringLiteral("<table><tr><td background-color=\"#e5e5e5\" colspan=\"3\">"
                                   "<p bold=\"1\">%1</p></td></tr>"),
                    title)
            + QStringLiteral("<tr><td width=\"20%\"><p>Kod odpadu</p></td>"
                             "<td width=\"60%\"><p>Nazwa rodzaju odpadu</p></td>"
                             "<td width=\"20%\"><p>Masa przekazanych odpadów [kg]</p></td></tr>");
}
