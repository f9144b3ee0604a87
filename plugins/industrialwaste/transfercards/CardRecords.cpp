/*
 * Each public look-up pairs its own cache with its Document function, since equal ids may occur in
 * different tables, and find() does the rest.
 */
#include "CardRecords.h"

#include "Document.h"

QSqlRecord CardRecords::waste(const QVariant &id)
{
    return find(m_wastes, id, &Document::waste);
}

QSqlRecord CardRecords::user(const QVariant &id)
{
    return find(m_users, id, &Document::user);
}

QSqlRecord CardRecords::owner(const QVariant &id)
{
    return find(m_owners, id, &Document::owner);
}

QSqlRecord CardRecords::place(const QVariant &id)
{
    return find(m_places, id, &Document::place);
}

QSqlRecord CardRecords::find(QHash<int, QSqlRecord> &cache, const QVariant &id,
                             QSqlRecord (*lookUp)(const int &))
{
    // A null id becomes key 0.
    const int key = id.toInt();
    auto found = cache.constFind(key);
    // Whatever lookUp returns is kept, even an empty record, so a repeated id isn't looked up
    // again.
    if (found == cache.constEnd())
        found = cache.insert(key, lookUp(key));
    return *found;
}
