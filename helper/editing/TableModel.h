#pragma once

#include "helper_global.h"

#include <QHash>
#include <QList>
#include <QSqlRelationalTableModel>
#include <QVariant>

// The SQL model of a record editor's list, on the default connection; the
// columns that hold numbers are right-aligned. A value written into the list
// (a saved form) shows as one read from the database would: a date as
// "yyyy-MM-dd", and a related id as the related row's name as it stands now,
// even for a row that was added to the related table after the list was read.
// The rows are read in batches as the list is scrolled; a related name comes
// with its row, and a related table is never read for the list.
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

    // The WHERE text without placeholders; the rows are read anew.
    void setFilter(const QString &filter) override;
    // The WHERE text and the values bound to its placeholders ("?"), in
    // their order; the rows are read anew (also after a select that failed).
    void setFilter(const QString &filter, const QVariantList &values);
    // The values bound to the placeholders of the WHERE text.
    QVariantList filterValues() const { return m_filterValues; }
    // Reads the first batch of rows, with the WHERE text's values bound;
    // further rows are read as the list asks for them. A statement that
    // fails goes to the debug log and leaves the list empty.
    bool select() override;
    // Reads every row of the list not read yet.
    void fetchAll();
    // Why the last select failed, for the user in Polish; empty when it
    // read the list. A list that failed says so rather than look empty.
    QString failure() const { return m_failure; }

private:
    QVariant relatedName(int column, const QVariant &key) const;
    // select() without keeping its outcome.
    bool readRows();

    QList<int> m_numbers;
    QVariantList m_filterValues;
    bool m_selectFailed = false;
    QString m_failure;
    // Per related column: the names of the ids written into the list.
    QHash<int, QHash<QString, QVariant>> m_relatedNames;
};
