/*
 * Searches a catalogue kept as a tree in one table and returns the ids to show: the matching rows
 * and the rows above them, so that each hit can be reached from its root. matches() builds one
 * condition per column, joined with OR, and calls ancestors() to climb parent_id for hits whose
 * parent is not listed yet. inBranch() answers a related question on the widget's items, without
 * the database.
 */
#include "CatalogueSearch.h"

#include "Filter.h"
#include "SearchFold.h"
#include "Sql.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeWidgetItem>

CatalogueSearch::CatalogueSearch(const QString &table, const QString &extra)
    : m_table(table)
    , m_extra(extra)
{
}

QStringList CatalogueSearch::matches(const QStringList &columns, int type, const QString &text) const
{
    // "%" and "_" typed by the user keep their meaning as LIKE wildcards;
    // letters match whatever their case (SearchFold).
    const bool folded = SearchFold::needed(type, text);
    // For "szk" the pattern is "szk" with Exactly, "%szk%" with Like and "szk%" otherwise.
    const auto patternOf = [type, folded](const QString &typed) -> QString {
        const QString shown = folded ? SearchFold::fold(typed) : typed;
        if (type == Filter::Exactly)
            return shown;
        if (type == Filter::Like)
            return QLatin1Char('%') + shown + QLatin1Char('%');
        return shown + QLatin1Char('%');
    };
    const auto compared = [folded](const QString &expression) {
        return folded ? QStringLiteral("fold(%1)").arg(expression) : expression;
    };
    const QString comparison = type == Filter::Exactly ? QStringLiteral("=?") : QStringLiteral(" LIKE ?");
    QString spaceless = text;
    spaceless.remove(QLatin1Char(' '));

    QStringList conditions;
    QStringList patterns;
    for (const QString &column : columns) {
        // Code columns are compared without spaces on both sides, so "15 01" finds "1501" and the
        // other way round.
        if (m_codeColumns.contains(column)) {
            conditions.append(compared(QStringLiteral("REPLACE(%1, ' ', '')").arg(column)) + comparison);
            patterns.append(patternOf(spaceless));
        } else {
            conditions.append(compared(column) + comparison);
            patterns.append(patternOf(text));
        }
    }

    // The SQL function fold() has to exist on the connection before a statement that uses it is
    // prepared.
    SearchFold::install(QSqlDatabase::database());
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT id, parent_id FROM %1 WHERE %2;")
                          .arg(m_table, conditions.join(QStringLiteral(" OR "))));
    for (const QString &pattern : std::as_const(patterns))
        query.addBindValue(pattern);

    QStringList ids;
    if (!Sql::exec(query))
        return ids;
    QSet<int> listed;
    // A search read in part finds part of the matches: the caller's watch
    // (ListFailure) tells the failure, Sql::next counted it.
    while (Sql::next(query)) {
        const int id = query.value(0).toInt();
        const int parentId = query.value(1).toInt();
        ids.append(QString::number(id));
        listed.insert(id);
        // A parent already listed had its own path added at that time, so the climb is not
        // repeated.
        if (parentId != 0 && !listed.contains(parentId)) {
            const QStringList path = QStringList(QString::number(parentId)) + ancestors(parentId);
            for (const QString &ancestor : path) {
                listed.insert(ancestor.toInt());
                ids.append(ancestor);
            }
        }
    }
    // A row added as an ancestor can turn up later as a hit and is then in the list twice.
    ids.removeDuplicates();
    return ids;
}

QStringList CatalogueSearch::ancestors(int id) const
{
    const QString condition = m_extra.isEmpty() ? QString() : m_extra + QStringLiteral(" AND ");
    QStringList ids;
    // Starts with the row itself: if 5 lies under 7 and 7 under 5, the path of 5 is just 7.
    QSet<int> seen{id};
    QSqlQuery query;
    query.setForwardOnly(true);
    // A parent_id that leads back into the path ends it.
    while (Sql::exec(query, QStringLiteral("SELECT parent_id FROM %1 WHERE %2id=%3")
                                    .arg(m_table, condition).arg(id))
           && Sql::next(query)) {
        const int parentId = query.value(0).toInt();
        if (parentId == 0 || seen.contains(parentId))
            break;
        seen.insert(parentId);
        ids.append(QString::number(parentId));
        id = parentId;
    }
    return ids;
}

bool CatalogueSearch::inBranch(const QTreeWidgetItem *item, int idColumn, int id)
{
    // The climb starts at the item itself, so an item belongs to its own branch.
    for (const QTreeWidgetItem *up = item; up; up = up->parent()) {
        if (up->text(idColumn).toInt() == id)
            return true;
    }
    return false;
}
