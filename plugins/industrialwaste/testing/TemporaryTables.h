#pragma once

#include "Sql.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

// Whether the default connection holds the temporary table `name`: a page
// made from its row as listed leaves a table it would fill untouched.
inline bool temporaryTableHeld(const QString &name)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT count(*) FROM sqlite_temp_master WHERE type='table' AND name=?"));
    query.addBindValue(name);
    return Sql::exec(query) && Sql::next(query) && query.value(0).toInt() > 0;
}

// Drops the temporary table `name` where the default connection holds it.
inline bool dropTemporaryTable(const QString &name)
{
    QSqlQuery drop;
    return Sql::exec(drop, QStringLiteral("DROP TABLE IF EXISTS temp.\"%1\"").arg(name));
}
