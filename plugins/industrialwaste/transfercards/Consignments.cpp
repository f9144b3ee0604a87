#include "Consignments.h"

#include "Sql.h"

#include <QList>
#include <QSqlQuery>
#include <QStringList>

void Consignments::period(const Document::Values &values, QDate &from, QDate &to)
{
    from = values.value(QStringLiteral("dateFrom")).toDate();
    to = values.value(QStringLiteral("dateTo")).toDate();
    if (values.value(QStringLiteral("dsel1")).toBool())
        Document::dateLastYear(from, to);
    if (values.value(QStringLiteral("dsel3")).toBool())
        Document::dateMonth(from, to);
    if (values.value(QStringLiteral("dsel4")).toBool())
        Document::dateLastMonth(from, to);
    if (values.value(QStringLiteral("dsel2")).toBool())
        Document::dateYear(from, to);
    if (values.value(QStringLiteral("dsel5")).toBool())
        Document::dateToday(from, to);
}

QString Consignments::wasteFilter(const Document::Values &values)
{
    return idFilter(values, QStringLiteral("wastes"), "waste_id");
}

QString Consignments::idFilter(const Document::Values &values, const QString &key, const char *column)
{
    const QString ids = idList(values, key);
    return ids.isEmpty() ? QString() : QStringLiteral("AND %1 IN(%2) ").arg(QLatin1String(column), ids);
}

QString Consignments::ownerFilter(const Document::Values &values)
{
    const QString ids = idList(values, QStringLiteral("owners"));
    return ids.isEmpty() ? QString()
                         : QStringLiteral("AND ( x.ownerA_id IN(%1) OR x.ownerB_id IN(%1) ) ").arg(ids);
}

QString Consignments::idList(const Document::Values &values, const QString &key)
{
    // A missing key or a value of another type counts as an empty list.
    const QVariant value = values.value(key);
    if (value.metaType() != QMetaType::fromType<QList<int>>())
        return QString();
    QStringList ids;
    for (const int id : value.value<QList<int>>())
        ids.append(QString::number(id));
    return ids.join(QLatin1Char(','));
}

bool Consignments::readBack(QSqlQuery &rows)
{
    rows.setForwardOnly(true);
    return Sql::exec(rows, QStringLiteral("SELECT *FROM t__complex_take_waste_card ORDER BY waste_id, "
                                          "ownerB_id, originDate, industrialWasteOperationType_id"));
}
