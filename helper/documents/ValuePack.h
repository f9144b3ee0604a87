#pragma once

#include "helper_global.h"

#include <QByteArray>
#include <QSqlRecord>

class QSqlQuery;
#include <QVariant>

// Values packed into one compact byte array and read back in the same order
// exactly as they went in: the same type, SQL NULL as SQL NULL, a null string
// as a null string. A page-list entry keeps the row it prints this way, at a
// fraction of the memory of the row's variants or of its markup.
//
// A pack is written with add and read from its start with take; reading past
// the end gives invalid values.
class HELPER_EXPORT ValuePack
{
public:
    // An empty pack to add to.
    ValuePack() = default;
    // A pack to read from its first value.
    explicit ValuePack(const QByteArray &data);

    // Adds one value.
    void add(const QVariant &value);
    // Adds every value of the record, in the order of its fields.
    void add(const QSqlRecord &record);
    // Adds the first `columns` values of the query's current row: the same
    // as adding its record, without making one.
    void add(const QSqlQuery &query, int columns);

    // The next value.
    QVariant take();
    // The next shape.count() values as the values of a copy of the shape: a
    // record as the statement that gave the shape returned it.
    QSqlRecord takeRecord(const QSqlRecord &shape);
    // True when every value has been taken.
    bool atEnd() const;

    // The packed bytes.
    QByteArray data() const { return m_data; }

private:
    void addNumber(quint64 number);
    quint64 takeNumber();

    QByteArray m_data;
    int m_position = 0;
};
