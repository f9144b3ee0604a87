#include "TableModel.h"

TableModel::TableModel(QObject *parent)
    : QSqlRelationalTableModel(parent)
{
}

void TableModel::setNumbers(const QList<int> &columns)
{
    m_numbers = columns;
}

QVariant TableModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::TextAlignmentRole && m_numbers.contains(index.column()))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return QSqlRelationalTableModel::data(index, role);
}
