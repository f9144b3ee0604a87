#pragma once

#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QString>

// The rows of one catalogue table (wastes, owners, neutralization methods
// ...) for many ids, read with one statement: a summary of many rows looks
// up what they name once, not with one look-up per row.
class CatalogueRecords
{
public:
    // Reads every column of the table's rows of the ids; the ids go in as
    // one bound JSON array. A failed statement (logged) finds no row; no ids
    // run no statement.
    CatalogueRecords(const QString &table, const QList<qint64> &ids);

    // The id's row as Document's look-ups give it (SELECT *); an empty
    // record for an id without a row.
    QSqlRecord record(qint64 id) const { return m_records.value(id); }

private:
    QHash<qint64, QSqlRecord> m_records;
};
