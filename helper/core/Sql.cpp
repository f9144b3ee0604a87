#include "Sql.h"

#include "Logging.h"

#include <QSqlError>
#include <QSqlQuery>

bool Sql::exec(QSqlQuery &query)
{
    if (query.exec())
        return true;
    logFailure(query);
    return false;
}

bool Sql::exec(QSqlQuery &query, const QString &statement)
{
    if (query.exec(statement))
        return true;
    logFailure(query);
    return false;
}

void Sql::logFailure(const QSqlQuery &query)
{
    qCDebug(lcHelper).noquote() << QLatin1Char('"') + query.lastError().text() + QLatin1Char('"')
                                << QLatin1Char('"') + query.lastQuery() + QLatin1Char('"');
}

QString Sql::quote(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}
