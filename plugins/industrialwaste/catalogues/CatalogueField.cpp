#include "CatalogueField.h"

#include <QSqlQueryModel>
#include <QSqlRecord>

CatalogueField::CatalogueField(const QString &table, const QString &column, QWidget *parent)
    : SpecialField(parent)
    , m_table(table)
    , m_column(column)
{
    connect(this, &SpecialField::valueChanged, this, &CatalogueField::aaa);
}

void CatalogueField::setValue(const int &id)
{
    m_value = id;
    if (id == 0) {
        setText(QString());
        return;
    }
    QSqlQueryModel model;
    model.setQuery(QStringLiteral("SELECT * FROM %1 WHERE id=%2").arg(m_table).arg(id));
    setText(model.record(0).value(m_column).toString());
}

void CatalogueField::aaa(int a)
{
    setValue(a);
}
