#pragma once

#include <QString>
#include <QStringList>

// Searching a tree-shaped catalogue (rows with id and parent_id): the ids of
// the rows that match a search text, each followed by the ids of its
// ancestors, so that a tree built from these ids alone leads to every match.
// The search text is always a bound value.
class CatalogueSearch
{
public:
    // A search of the table; extra is an SQL condition every ancestor must
    // also meet (empty for none).
    explicit CatalogueSearch(const QString &table, const QString &extra = QString());

    // The matching rows and their ancestors, as decimal texts, each id once.
    // type is the search box's match type (begins with, contains, exact); a
    // row matches when any of the columns matches.
    QStringList matches(const QStringList &columns, int type, const QString &text) const;
    // The ancestors of one row, nearest first, as decimal texts.
    QStringList ancestors(int id) const;

private:
    QString m_table;
    QString m_extra;
};
