#pragma once

#include "RecordField.h"

// A record-picker field over a catalogue table of the module: holds the id
// of the chosen row and shows one column of it.
class CatalogueField : public RecordField
{
    Q_OBJECT

protected:
    // An empty field over the table, showing the column of the chosen row.
    CatalogueField(const QString &table, const QString &column, QWidget *parent);

    // Shows the column of the row.
    void showRecord(const QSqlRecord &record) override;

private:
    QString m_column;
};
