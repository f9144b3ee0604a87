/*
 * Turns one key id into an AND condition, with its own form for null because "=null" matches
 * nothing in SQL.
 */
#include "IdCondition.h"

#include "Variants.h"

QString IdCondition::equals(const QString &column, const QVariant &id)
{
    if (Variants::isNull(id))
        return QStringLiteral(" AND %1 is null").arg(column);
    return QStringLiteral(" AND %1=%2").arg(column).arg(id.toLongLong());
}
