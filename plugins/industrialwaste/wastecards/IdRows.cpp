/*
 * Runs a statement once for a list of ids and keeps its rows by id, without the id column itself.
 * Callers look up a name's position once in valueShape, then read each row that find gives through
 * valueAt.
 */
#include "IdRows.h"

#include "Sql.h"

#include <QSqlQuery>
#include <QSqlRecord>

IdRows::IdRows(const QString &statement, const QList<qint64> &ids)
{
    if (ids.isEmpty())
        return;
    QSqlQuery query;
    query.setForwardOnly(true);
    query.prepare(statement);
    query.addBindValue(jsonArray(ids));
    if (!Sql::exec(query))
        return;
    // Taken before the first row is fetched, so the columns are known even when no id has a row.
    m_shape = query.record();
    m_shape.clearValues();
    const int columns = m_shape.count();
    m_rows.reserve(ids.size());
    while (Sql::next(query)) {
        QVariantList values;
        values.reserve(columns - 1);
        // Column 0 is the id, so position 0 of a kept row is column 1, matching valueShape.
        for (int column = 1; column < columns; ++column)
            values.append(query.value(column));
        m_rows.insert(query.value(0).toLongLong(), values);
    }
}

const QVariantList *IdRows::find(qint64 id) const
{
    const auto found = m_rows.constFind(id);
    return found == m_rows.cend() ? nullptr : &found.value();
}

QSqlRecord IdRows::valueShape() const
{
    QSqlRecord shape = m_shape;
    if (!shape.isEmpty())
        shape.remove(0);
    return shape;
}

const QVariant &IdRows::valueAt(const QVariantList &row, int position)
{
    // Static, so that the returned reference outlives the call.
    static const QVariant none;
    return position < 0 || position >= row.size() ? none : row.at(position);
}

QString IdRows::jsonArray(const QList<qint64> &ids)
{
    QString array;
    // Register ids seldom pass seven digits.
    array.reserve(ids.size() * 8 + 2);
    array += QLatin1Char('[');
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i > 0)
            array += QLatin1Char(',');
        array += QString::number(ids.at(i));
    }
    array += QLatin1Char(']');
    return array;
}
