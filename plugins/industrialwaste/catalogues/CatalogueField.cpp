/*
 * Shows one configurable column of the picked row; a null value gives empty text.
 */
#include "CatalogueField.h"

CatalogueField::CatalogueField(const QString &table, const QString &column, QWidget *parent)
    : RecordField(table, parent)
    , m_column(column)
{
}

void CatalogueField::showRecord(const QSqlRecord &record)
{
    setText(record.value(m_column).toString());
}
