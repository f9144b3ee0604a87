/*
 * Loads the catalogue rows of a list of ids into a hash by id, in the constructor.
 */
#include "CatalogueRecords.h"

#include "IdRows.h"
#include "Sql.h"

#include <QSqlQuery>

CatalogueRecords::CatalogueRecords(const QString &table, const QList<qint64> &ids)
{
    if (ids.isEmpty())
        return;
    QSqlQuery query;
    query.setForwardOnly(true);
    // A table name cannot be bound as a value, so it goes into the statement's text.
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE id IN (SELECT value FROM json_each(?))").arg(table));
    query.addBindValue(IdRows::jsonArray(ids));
    if (!Sql::exec(query))
        return;
    while (Sql::next(query))
        m_records.insert(query.value(QStringLiteral("id")).toLongLong(), query.record());
}
