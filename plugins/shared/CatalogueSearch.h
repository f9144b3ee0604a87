#pragma once

#include <QString>
#include <QStringList>

class QTreeWidgetItem;

// Searching a tree-shaped catalogue (rows with id and parent_id): the ids of
// the rows that match a search text, each followed by the ids of its
// ancestors, so that a tree built from these ids alone leads to every match.
// The search text is always a bound value. A statement or read that fails
// is counted (Sql): the picker that searched tells it over its whole list
// (ListFailure::follow), never showing the matches read as all of them.
class CatalogueSearch
{
public:
    // A search of the table; extra is an SQL condition every ancestor must
    // also meet (empty for none).
    explicit CatalogueSearch(const QString &table, const QString &extra = QString());

    // Columns of codes, which forms print in groups ("15 01 01") and the
    // table keeps without spaces ("150101"): a search in them ignores the
    // spaces of the text and of the column alike.
    void setCodeColumns(const QStringList &columns) { m_codeColumns = columns; }

    // The matching rows and their ancestors, as decimal texts, each id once.
    // type is the search box's match type (begins with, contains, exact); a
    // row matches when any of the columns matches.
    QStringList matches(const QStringList &columns, int type, const QString &text) const;
    // The ancestors of one row, nearest first, as decimal texts.
    QStringList ancestors(int id) const;

    // True when the item or one of its ancestors holds the id in the column:
    // a row with that id would close a loop in the tree.
    static bool inBranch(const QTreeWidgetItem *item, int idColumn, int id);

private:
    QString m_table;
    QString m_extra;
    QStringList m_codeColumns;
};
