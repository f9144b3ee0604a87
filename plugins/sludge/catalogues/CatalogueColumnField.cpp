/*
 * Shows one named column of the chosen row as the field's text; a NULL column gives empty text.
 */
#include "CatalogueColumnField.h"

CatalogueColumnField::CatalogueColumnField(const QString &table, const QString &column,
                                           QWidget *parent)
    : RecordField(table, parent)
    , m_column(column)
{
}

void CatalogueColumnField::showRecord(const QSqlRecord &record)
{
    setText(record.value(m_column).toString());
}
