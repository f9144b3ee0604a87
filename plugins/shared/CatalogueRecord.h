#pragma once

#include <QSqlRecord>
#include <QString>

// One row of a catalogue read by its id, for the picker fields.
class CatalogueRecord
{
public:
    // The row of the table with the id; an empty record (no fields) when
    // there is none or the statement failed.
    static QSqlRecord byId(const QString &table, int id);
};
