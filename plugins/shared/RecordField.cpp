#include "RecordField.h"

#include "CatalogueRecord.h"

RecordField::RecordField(const QString &table, QWidget *parent)
    : SpecialField(parent)
    , m_table(table)
{
    connect(this, &SpecialField::valueChanged, this, &RecordField::aaa);
}

void RecordField::aaa(int a)
{
    setValue(a);
}

void RecordField::setValue(const int &value)
{
    m_value = value;
    const QSqlRecord record = value != 0 ? CatalogueRecord::byId(m_table, value) : QSqlRecord();
    if (record.isEmpty()) {
        clear();
        setToolTip(QString());
        return;
    }
    showRecord(record);
}
