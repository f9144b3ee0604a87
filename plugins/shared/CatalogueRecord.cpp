/*
 * Reads one row with a single query and uses how that query ended to tell a missing row from a
 * failed read.
 */
#include "CatalogueRecord.h"

#include "Sql.h"

#include <QSqlQuery>

QSqlRecord CatalogueRecord::byId(const QString &table, int id, bool *read)
{
    QSqlQuery query;
    const bool found = Sql::exec(query, QStringLiteral("SELECT * FROM %1 WHERE id=%2").arg(table).arg(id))
            && Sql::next(query);
    if (read)
        *read = found || Sql::readToEnd(query);
    return found ? query.record() : QSqlRecord();
}
