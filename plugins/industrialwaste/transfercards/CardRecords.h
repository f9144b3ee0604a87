#pragma once

#include <QHash>
#include <QSqlRecord>
#include <QVariant>

// The waste, company, owner and place records that the cards of one run name,
// each looked up once however many cards name it. A null or unknown id
// gives an empty record.
class CardRecords
{
public:
    QSqlRecord waste(const QVariant &id);
    QSqlRecord user(const QVariant &id);
    QSqlRecord owner(const QVariant &id);
    QSqlRecord place(const QVariant &id);

private:
    static QSqlRecord find(QHash<int, QSqlRecord> &cache, const QVariant &id,
                           QSqlRecord (*lookUp)(const int &));

    QHash<int, QSqlRecord> m_wastes;
    QHash<int, QSqlRecord> m_users;
    QHash<int, QSqlRecord> m_owners;
    QHash<int, QSqlRecord> m_places;
};
