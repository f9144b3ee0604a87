#pragma once

#include "helper_global.h"

#include <QHash>
#include <QList>
#include <QSqlRelationalTableModel>

// The SQL model of a record editor's list, on the default connection; the
// columns that hold numbers are right-aligned. A value written into the list
// (a saved form) shows as one read from the database would: a date as
// "yyyy-MM-dd", and a related id as the related row's name as it stands now,
// even for a row that was added to the related table after the list was read.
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

    // The base model's data; numeric columns align right and vertically
    // centred; a related id written into the list shows its related name.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Writes a value into the list's cache: a date as its "yyyy-MM-dd" text,
    // a related id with its related row's name read anew.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    QVariant relatedName(int column, const QVariant &key) const;

    QList<int> m_numbers;
    // Per related column: the names of the ids written into the list.
    QHash<int, QHash<QString, QVariant>> m_relatedNames;
};
