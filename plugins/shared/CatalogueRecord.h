#pragma once

#include <QSqlRecord>
#include <QString>

// One row of a catalogue read by its id, for the picker fields.
class CatalogueRecord
{
public:
    // The row of the table with the id; an empty record (no fields) when
    // there is none or it could not be read, which `read` (when given)
    // tells apart: false, and Sql::lastError() tells why.
    static QSqlRecord byId(const QString &table, int id, bool *read = nullptr);
};
