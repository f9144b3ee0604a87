#pragma once

#include "helper_global.h"

#include <QList>
#include <QSqlRelationalTableModel>

// The SQL model of a record editor's list, on the default connection; the
// columns that hold numbers are right-aligned.
class HELPER_EXPORT TableModel : public QSqlRelationalTableModel
{
    Q_OBJECT

public:
    // A relational table model on the default connection, no numeric columns.
    explicit TableModel(QObject *parent = nullptr);

    // Replaces the model columns that are right-aligned.
    void setNumbers(const QList<int> &columns);
    // The model columns that are right-aligned.
    QList<int> numbers() const { return m_numbers; }

    // The base model's data; numeric columns align right and vertically centred.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<int> m_numbers;
};
