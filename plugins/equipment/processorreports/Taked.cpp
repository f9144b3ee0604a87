#include "Taked.h"

#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"

#include <QSet>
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
    const QHash<qint64, QString> kinds = processedKinds(from, to);
    QSqlQuery query;
    if (Sql::exec(query, equipmentQuery(from, to))) {
        while (query.next()) {
            const QVariant group = query.value("electronicProduct_id");
            html += TableMarkup::plainRow({ productText(group),
                                            group.isNull() ? QString() : kinds.value(group.toLongLong()),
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

QString Taked::kindsQuery(const QDate &from, const QDate &to)
{
    return filledIn(QStringLiteral(
                            "SELECT w.electronicProduct_id, go.electronicManagementOperation_id, ep.electronicProduct_id "
                            "FROM electronic_managements go CROSS JOIN electronics w ON w.id=go.electronic_id "
                            "CROSS JOIN electronics_products ep ON ep.electronic_id=w.id "
                            "WHERE go.electronicManagementOperation_id IN (2, 3, 13) "
                            "AND go.date BETWEEN date('%1') AND date('%2') AND w.electronicProduct_id IS NOT NULL "
                            "AND ep.electronicProduct_id IS NOT NULL "
                            "ORDER BY w.electronicProduct_id, w.id, go.id, ep.id"),
                    sqlDate(from), sqlDate(to));
}

QHash<qint64, QString> Taked::processedKinds(const QDate &from, const QDate &to)
{
    QHash<qint64, QString> lines;
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!Sql::exec(query, kindsQuery(from, to)))
        return lines;
    // Per group and operation (2, 3, 13), the kind ids as met first.
    const QList<int> operations{ 2, 3, 13 };
    QHash<qint64, QList<QList<qint64>>> met;
    QHash<qint64, QSet<qint64>> seen[3];
    QSet<qint64> kinds;
    while (query.next()) {
        const qint64 group = query.value(0).toLongLong();
        const qsizetype operation = operations.indexOf(query.value(1).toInt());
        const qint64 kind = query.value(2).toLongLong();
        if (operation < 0 || seen[operation][group].contains(kind))
            continue;
        seen[operation][group].insert(kind);
        QList<QList<qint64>> &ofGroup = met[group];
        ofGroup.resize(operations.size());
        ofGroup[operation].append(kind);
        kinds.insert(kind);
    }
    query.finish();
    if (kinds.isEmpty())
        return lines;

    // The index and name of each kind; kinds of one index and name print once.
    QHash<qint64, QPair<QVariant, QVariant>> products;
    if (!Sql::exec(query, QStringLiteral("SELECT id, `index`, name FROM electronic_products WHERE id IN (%1)")
                                  .arg(Sql::idList(kinds.values()))))
        return lines;
    while (query.next())
        products.insert(query.value(0).toLongLong(), { query.value(1), query.value(2) });
    // A kind's index and name as SQL's DISTINCT tells them apart: a number
    // by its value, a text as text, NULL as NULL.
    const auto key = [](const QPair<QVariant, QVariant> &product) {
        QString text;
        for (const QVariant &value : { product.first, product.second }) {
            if (value.isNull())
                text += QStringLiteral("n;");
            else if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray)
                text += QStringLiteral("t%1;").arg(value.toString().size()) + value.toString();
            else
                text += QStringLiteral("v") + QString::number(value.toDouble(), 'g', 17) + QLatin1Char(';');
        }
        return text;
    };
    for (auto group = met.cbegin(); group != met.cend(); ++group) {
        QStringList texts;
        QSet<QString> printed;
        for (const QList<qint64> &ofOperation : group.value()) {
            for (const qint64 kind : ofOperation) {
                const auto product = products.constFind(kind);
                if (product != products.cend() && !printed.contains(key(*product))) {
                    printed.insert(key(*product));
                    texts.append(filledIn(QStringLiteral("%1 %2"), product->first, product->second));
                }
            }
        }
        lines.insert(group.key(), texts.join(QLatin1Char('\n')));
    }
    return lines;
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
    // The caption and the column heads head every sheet the table runs over.
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(
                    headingRow(5, QStringLiteral("II. DANE DOTYCZĄCE PRZYJĘTEGO I PRZETWORZONEGO ZUŻYTEGO SPRZĘTU"))
            + TableMarkup::row(
                    columnCaption(30, "Numer i nazwa grupy wprowadzonego sprzętu, z którego powstał zużyty sprzęt")
                    + columnCaption(25, "Numer i nazwa rodzaju wprowadzonego sprzętu, z którego powstał zużyty sprzęt")
                    + columnCaption(15, "Masa zużytego sprzętu przyjętego do zakładu przetwarzania [kg]")
                    + columnCaption(15, "Masa przetworzonego zużytego sprzętu [kg]")
                    + columnCaption(15, "Masa zużytego sprzętu lub części składowych pochodzących ze zużytego sprzętu "
                                        "przekazanych do ponownego użycia [kg]")));
}

QString Taked::transferredWasteTableHead(const QString &title)
{
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(
                    headingRow(3, title)
                    + TableMarkup::row(TableCell::form().width(20).text(QStringLiteral("Kod odpadu"))
                                       + TableCell::form().width(60).text(QStringLiteral("Nazwa rodzaju odpadu"))
                                       + TableCell::form().width(20).text(
                                               QStringLiteral("Masa przekazanych odpadów [kg]"))));
}
