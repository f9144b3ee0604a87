#pragma once

#include <QString>
#include <QVariant>

// The condition that keeps the sludge records of one group key: the key's
// integer id, or no id at all. A null key matches only null, never 0.
class IdCondition
{
public:
    // " AND <column> is null" for a null id, else " AND <column>=<id>".
    static QString equals(const QString &column, const QVariant &id);
};
