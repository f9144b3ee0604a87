#include "CatalogueRecord.h"

#include "Sql.h"

#include <QSqlQuery>

QSqlRecord CatalogueRecord::byId(const QString &table, int id)
{
    QSqlQuery query;
    if (Sql::exec(query, QStringLiteral("SELECT * FROM %1 WHERE id=%2").arg(table).arg(id))
        && query.next())
        return query.record();
    return QSqlRecord();
}
