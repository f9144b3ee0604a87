#include "SelectionRow.h"

#include "Document.h"
#include "Markup.h"
#include "Sql.h"
#include "StoredDate.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QString escapedValue(const QVariant &value)
{
    return Markup::escape(Document::valueText(value));
}

} // namespace

QList<SelectionRow> SelectionRow::read(const QString &statement, const QString &ownerColumn)
{
    QList<SelectionRow> rows;
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!Sql::exec(query, statement))
        return rows;
    const QSqlRecord columns = query.record();
    const int waste = columns.indexOf(QStringLiteral("waste_id"));
    const int owner = columns.indexOf(ownerColumn);
    const int date = columns.indexOf(QStringLiteral("originDate"));
    const int weight = columns.indexOf(QStringLiteral("originWeight"));
    const int type = columns.indexOf(QStringLiteral("industrialWasteOperationType_id"));
    const int code = columns.indexOf(QStringLiteral("wCode"));
    const int wasteName = columns.indexOf(QStringLiteral("wName"));
    const int name = columns.indexOf(QStringLiteral("name"));
    const int street = columns.indexOf(QStringLiteral("street"));
    const int postalCode = columns.indexOf(QStringLiteral("postalCode"));
    const int city = columns.indexOf(QStringLiteral("city"));
    const int ownerNumber = columns.indexOf(QStringLiteral("ownerNumber"));
    // A column the query does not select reads as null.
    const auto value = [&query](int index) { return index < 0 ? QVariant() : query.value(index); };
    while (Sql::next(query)) {
        SelectionRow row;
        row.wasteId = value(waste).toInt();
        row.ownerId = value(owner).toInt();
        row.storedDate = value(date);
        row.date = StoredDate::read(row.storedDate.toString());
        row.storedWeight = value(weight);
        row.weight = Decimal::fromVariant(row.storedWeight);
        row.operationType = value(type).toInt();
        row.code = value(code);
        row.wasteName = value(wasteName);
        row.ownerName = value(name);
        row.street = value(street);
        row.postalCode = value(postalCode);
        row.city = value(city);
        row.ownerNumber = value(ownerNumber);
        rows.append(row);
    }
    return rows;
}

QString SelectionRow::ownerAddress() const
{
    return escapedValue(ownerName) + QLatin1Char(' ') + escapedValue(street) + QLatin1Char(' ')
            + escapedValue(postalCode) + QLatin1Char(' ') + escapedValue(city);
}

QString SelectionRow::ownerLine() const
{
    return ownerAddress() + QStringLiteral(" |nr BDO: ") + escapedValue(ownerNumber);
}
