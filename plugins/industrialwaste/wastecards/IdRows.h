#pragma once

#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// The rows of a statement for many ids, read with one statement and then
// found by id: a card of tens of thousands of lines reads what its lines
// print from the register once, not with one look-up per line.
class IdRows
{
public:
    // Runs the statement once. It takes the ids as one bound value, a JSON
    // array of integers that it opens with json_each(?), and selects the
    // row's id first, then its values. A failed statement (logged) finds no
    // row; no ids run no statement.
    IdRows(const QString &statement, const QList<qint64> &ids);

    // The values of the id's row after the id, in the statement's order;
    // null for an id without a row.
    const QVariantList *find(qint64 id) const;
    // The columns of the values find gives, the statement's after the id,
    // their values null: where a name stands in every row, found once.
    QSqlRecord valueShape() const;
    // A value of a row find gave, read by its position in valueShape; null
    // for a position of none (-1) or past the row's end.
    static const QVariant &valueAt(const QVariantList &row, int position);
    // How many rows were read.
    int size() const { return int(m_rows.size()); }

    // The ids as the JSON array the statement binds: "[1,2,3]".
    static QString jsonArray(const QList<qint64> &ids);

private:
    QHash<qint64, QVariantList> m_rows;
    // The statement's columns, their values null.
    QSqlRecord m_shape;
};
