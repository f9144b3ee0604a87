#pragma once

#include "RecordField.h"

// A picker field of a sludge catalogue that shows one column of the chosen
// row as it stands, with no tool tip. The derived field names the table and
// the column and makes the catalogue's editor as its picker.
class CatalogueColumnField : public RecordField
{
    Q_OBJECT

protected:
    // An empty field (value 0) over the column of the table.
    CatalogueColumnField(const QString &table, const QString &column, QWidget *parent);

    // Shows the column's text.
    void showRecord(const QSqlRecord &record) override;

private:
    QString m_column;
};
