/*
 * Builds one CREATE INDEX statement for each entry of a fixed list and runs them in list order,
 * remembering whether any failed.
 */
#include "DatabaseIndexes.h"

#include "Sql.h"

#include <QSqlDatabase>
#include <QSqlQuery>

const QList<DatabaseIndexes::Index> &DatabaseIndexes::indexes()
{
    static const QList<Index> list{
    };
    return list;
}

QString DatabaseIndexes::statement(const Index &index)
{
    // The column list stays unbracketed, as it may name several columns: "x, y".
    return QStringLiteral("CREATE INDEX IF NOT EXISTS [%1] ON [%2] (%3)")
            .arg(QLatin1String(index.name), QLatin1String(index.table), QLatin1String(index.columns));
}

bool DatabaseIndexes::create(const QSqlDatabase &database)
{
    bool made = true;
    for (const Index &index : indexes()) {
        QSqlQuery query(database);
        if (!query.exec(statement(index))) {
            Sql::logFailure(query);
            made = false;
        }
    }
    return made;
}
