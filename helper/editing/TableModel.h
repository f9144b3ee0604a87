#pragma once

#include "helper_global.h"

#include <QHash>
#include <QList>
#include <QSqlRelationalTableModel>
#include <QVariant>

#include <functional>

class TableModelRows;

// The SQL model of a record editor's list, on the default connection; the
// columns that hold numbers are right-aligned. A value written into the list
// (a saved form) shows as one read from the database would: a date as
// "yyyy-MM-dd", and a related id as the related row's name as it stands now,
// even for a row that was added to the related table after the list was read.
// The rows are read in batches as the list is scrolled; a related name comes
// with its row, and a related table is never read for the list.
//
// The list holds either the start of its order (read on as it is scrolled
// down) or its end: readEnd() reads the last rows by the order reversed,
// so that the last row is reached without reading the rows before it, and
// fetchEarlier() reads on upwards as the end is scrolled up. The order ends
// with the row's id, so that rows of equal values keep one order however
// they are read.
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
    // centred and show a fraction (a mass, an amount) at the user's
    // precision, the stored value staying exact in the edit role; a related
    // id written into the list shows its related name.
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
    // further rows are read as the list asks for them. While a Beside
    // lives, the statement runs beside the window (ListWork). A statement
    // that fails goes to the debug log and leaves the list empty; one the
    // user cancelled leaves the rows, the order and the filter as they were
    // (readCancelled).
    bool select() override;
    // Reads the next batch, beside the window while a Beside lives.
    // While a reading beside the window holds the connection, select() and
    // fetchMore() read nothing: the list is read anew, or its batch read,
    // once that reading ends (a batch only from the statement it was asked
    // of).
    void fetchMore(const QModelIndex &parent = QModelIndex()) override;
    // Reads every row of the list not read yet.
    void fetchAll();
    // Why the last select failed, for the user in Polish; empty when it
    // read the list. A list that failed says so rather than look empty.
    QString failure() const { return m_failure; }

    // The rows a read gets at once.
    static constexpr int Batch = 256;
    // The list holds the last rows of its order rather than its first.
    bool holdsEnd() const { return m_end; }
    // Makes the list hold the last rows of its order, read anew; nothing
    // when it holds them already (all its rows, or its end). False when the
    // user cancelled the reading: the list holds what it held.
    bool readEnd();
    // Makes the list hold the first rows of its order, read anew; nothing
    // when it holds them already.
    void readStart();
    // True while the list holds its end without the rows before it.
    bool canFetchEarlier() const { return m_end && !m_endWhole; }
    // Reads a batch of the rows before those the list's end holds; the
    // number of rows added before the first row held (0 when none).
    int fetchEarlier();

    // Empties the model as the base does, the reader of its rows too.
    void clear() override;

    // Sorts anew; a change of the order makes the list hold its start.
    void setSort(int column, Qt::SortOrder order) override;
    // Sorts and reads anew; beside the window once sortsBeside is on.
    void sort(int column, Qt::SortOrder order) override;
    // Makes the sorts that follow read beside the window (the user's).
    void setSortsBeside(bool beside) { m_sortsBeside = beside; }

    // While one lives, what the list reads runs beside the window
    // (ListWork): the readings the user asks for. Every other reading (an
    // editor being built, a list read anew after a write) runs at once.
    class Beside
    {
    public:
        explicit Beside(TableModel *model) : m_model(model) { ++m_model->m_beside; }
        ~Beside() { --m_model->m_beside; }
        Beside(const Beside &) = delete;
        Beside &operator=(const Beside &) = delete;

    private:
        TableModel *m_model;
    };

    // The column and direction of the order the list is read by.
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

signals:
    // The user cancelled a reading of the list: it holds the rows, order
    // and filter it held before.
    void readCancelled();

protected:
    // The list's SELECT; holding its end, the last rows of the order
    // reversed, given back in the list's order.
    QString selectStatement() const override;
    // The order of the sorted column, then of the id in the same direction.
    QString orderByClause() const override;

private:
    // Takes back the order, the filter and the end of the rows held.
    void restoreShown();
    // The order by as the list reads it: reversed for its end.
    QString orderBy(bool reversed) const;
    // A number of the list as it shows: fractions at the user's precision.
    static QVariant shownNumber(const QVariant &value);
    QVariant relatedName(int column, const QVariant &key) const;
    // select() without keeping its outcome.
    bool readRows();

    QList<int> m_numbers;
    QVariantList m_filterValues;
    QString m_failure;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    // Holding the end: how many of the last rows are read, and whether
    // they are every row of the list.
    bool m_end = false;
    int m_endRows = Batch;
    bool m_endWhole = false;
    // What the rows held were read by.
    struct Shown
    {
        int sortColumn = -1;
        Qt::SortOrder sortOrder = Qt::AscendingOrder;
        QString filter;
        QVariantList filterValues;
        bool end = false;
        int endRows = Batch;
    };
    Shown m_shown;
    bool m_cancelled = false;
    bool m_restoring = false;
    bool m_sortsBeside = false;
    int m_beside = 0;

    // Runs the reading beside the window while a Beside lives, else at
    // once; false when the user cancelled it.
    bool readBeside(const std::function<void()> &work);
    // True while a reading beside the window holds the list's connection
    // (ListWork::holds): the function runs after that reading, and the list
    // reads nothing meanwhile.
    bool afterReading(const std::function<void()> &function);
    // The statements the list has been read by, so that a batch asked for
    // of one is never read from another.
    int m_reads = 0;
    // The reader of the rows held, made by readRows() and owned by the
    // model's query, which readRows() alone sets (QSqlTableModel hides
    // setQuery); none before the first select and after clear().
    TableModelRows *m_rows = nullptr;
    // A read anew and a next batch waiting for a reading's end, each once
    // however often the views ask meanwhile.
    bool m_selectWaits = false;
    bool m_fetchWaits = false;
    // Per related column: the names of the ids written into the list.
    QHash<int, QHash<QString, QVariant>> m_relatedNames;
};
