#pragma once

#include "helper_global.h"

#include "ListCount.h"
#include "ListWork.h"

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
// The list holds a part of its order: its start (read on as it is scrolled
// down), a part of its middle from a place in the order on (readAt()), or
// its end: readEnd() reads the last rows by the order reversed, so that the
// last row is reached without reading the rows before it. fetchEarlier()
// reads on upwards as the end or the middle is scrolled up. The order ends
// with the row's id, so that rows of equal values keep one order however
// they are read. The rows of the whole list are counted beside the window
// (countRows(), through a connection of the count's own), so that its
// scroll bar spans the whole list.
//
// What the user asks of the list (a sort, a search, its end, its start, a
// place, the next batch) is read beside the window while a Beside lives
// (ListWork): the list keeps showing the rows it holds until the reading
// ends, then takes the rows read and runs what the Beside was given. A
// reading asked for while another one of the list goes on replaces it.
class HELPER_EXPORT TableModel : public QSqlRelationalTableModel
{
    Q_OBJECT

public:
    // A relational table model on the default connection, no numeric columns.
    explicit TableModel(QObject *parent = nullptr);
    // Stops the readings of the list.
    ~TableModel() override;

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
    // lives, the statement runs beside the window (ListWork) and select()
    // returns at once. A statement that fails goes to the debug log and
    // leaves the list empty (failure()); one the user cancelled leaves the
    // rows, the order and the filter as they were (readCancelled).
    bool select() override;
    // Reads the next batch, beside the window while a Beside lives.
    // While a reading beside the window holds the connection, select() and
    // fetchMore() read nothing: the list is read anew, or its batch read,
    // once that reading ends (a batch only from the statement it was asked
    // of).
    void fetchMore(const QModelIndex &parent = QModelIndex()) override;
    // Reads every row of the list not read yet.
    void fetchAll();
    // Why the list could not be read, for the user in Polish: its select
    // or a later batch failed. Empty while it reads. A list that failed says
    // so rather than look empty or whole.
    QString failure() const { return m_failure; }

    // The rows a read gets at once.
    static constexpr int Batch = 256;

    // The list holds the last rows of its order rather than its first.
    bool holdsEnd() const { return m_shown.end; }
    // The list holds the first rows of its order.
    bool holdsStart() const { return !m_shown.end && m_shown.offset == 0; }
    // Makes the list hold the last rows of its order, read anew; nothing
    // when it holds them already (all its rows, or its end). True when the
    // last rows are held now; false while they are read beside the window.
    bool readEnd();
    // Makes the list hold the first rows of its order, read anew; nothing
    // when it holds them already. True when they are held now.
    bool readStart();
    // Makes the list hold the row at the place in the whole order and the
    // `rows` after it (a few before it too); true when they are held now.
    bool readAt(int position, int rows);
    // True while the list holds its end or its middle without the rows before it.
    bool canFetchEarlier() const;
    // Reads a batch of the rows before those the list holds; the number of
    // rows added before the first row held (0 when none, or while they are
    // read beside the window).
    int fetchEarlier();
    // The place in the whole order of the first row held; -1 while not
    // known (the end held, the list not counted).
    int firstPosition() const;

    // The rows of the whole list as last counted (a write since may have
    // changed them by a row or two); -1 while never counted.
    int listedRows() const;
    // Counts the rows of the list beside the window (ListCount), unless
    // they are counted for its filter and its writes already.
    void countRows();

    // A reading beside the window was asked for and has not ended (one
    // waiting for a pause in the typing included).
    bool isReading() const;
    // The user's "Anuluj" of that reading: the list holds the rows, order
    // and filter it held before (readCancelled).
    void cancelReading();
    // The reading of a filter asked for was cancelled: the rows answer the
    // filter before it, until a reading gives the list rows again.
    bool filterDropped() const { return m_filterDropped; }
    // Runs the function once that reading has its rows in the list (not
    // when it is cancelled or replaced); at once when none goes on.
    void afterRead(const std::function<void()> &then);

    // Empties the model as the base does, the reader of its rows too.
    void clear() override;

    // Sorts anew; a change of the order makes the list hold its start.
    void setSort(int column, Qt::SortOrder order) override;

    // While one lives, what the list reads runs beside the window
    // (ListWork): the readings the user asks for. Every other reading (an
    // editor being built, a list read anew after a write) runs at once.
    // What it is given runs once the reading asked while it lived has its
    // rows in the list (not when that reading is cancelled or replaced), at
    // once when it asked none. A search typed is read after a pause
    // (ListWork::TypingPause) in which the next key replaces it.
    class Beside
    {
    public:
        enum Start { AtOnce, AfterPause };
        explicit Beside(TableModel *model, const std::function<void()> &then = {}, Start start = AtOnce);
        ~Beside();
        Beside(const Beside &) = delete;
        Beside &operator=(const Beside &) = delete;

    private:
        TableModel *m_model;
        std::function<void()> m_then;
        Start m_start;
        int m_asked;
    };

    // The column and direction of the order the list is read by.
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

signals:
    // The user cancelled a reading of the list: it holds the rows, order
    // and filter it held before.
    void readCancelled();
    // A reading beside the window began or ended.
    void readingChanged(bool reading);
    // The rows of the whole list are counted anew (listedRows()).
    void listedRowsChanged();
    // The list could not be read, or can again (failure()).
    void failureChanged();

protected:
    // The list's SELECT; holding its end, the last rows of the order
    // reversed, given back in the list's order.
    QString selectStatement() const override;
    // The order of the sorted column, then of the id in the same direction.
    QString orderByClause() const override;

private:
    // What the rows held were read by, or a reading reads by.
    struct Shown
    {
        int sortColumn = -1;
        Qt::SortOrder sortOrder = Qt::AscendingOrder;
        QString filter;
        QVariantList filterValues;
        bool end = false;
        int endRows = Batch;
        int offset = 0;
        int first = Batch;
        bool operator==(const Shown &other) const
        {
            return sortColumn == other.sortColumn && sortOrder == other.sortOrder && filter == other.filter
                    && filterValues == other.filterValues && end == other.end && endRows == other.endRows
                    && offset == other.offset && first == other.first;
        }
    };
    // What the list reads now.
    Shown asked() const;

    // Takes back the order, the filter and the part of the rows held.
    void restoreShown();
    // The order by as the list reads it: reversed for its end.
    QString orderBy(bool reversed) const;
    // A number of the list as it shows: fractions at the user's precision.
    static QVariant shownNumber(const QVariant &value);
    QVariant relatedName(int column, const QVariant &key) const;
    // The rows the first batch reads.
    int firstRows() const;
    // Reads the rows now, on this thread; false when the statement failed.
    bool readRows();
    // Makes the rows read the list's, as read by what they were asked with.
    void takeRows(TableModelRows *rows, bool read, const Shown &asked);
    // Asks for the list anew beside the window, in place of a reading asked
    // before.
    void selectBeside();
    // Asks for the reading of the list beside the window, after the pause.
    void readBeside(ListWork::Start start);
    // The reading beside the window (of the serial) has ended.
    struct Outcome;
    void readEnded(int serial, bool cancelled, Outcome &outcome, const Shown &asked);
    // Stops the readings beside the window; the list keeps its rows.
    void dropReadings();
    // A batch that failed makes the list say so.
    void noteBatchFailure();
    // The SELECT counted: the list's without its order.
    QString countStatement() const;
    // What a count counts: the filter and its values, and with the list's
    // writes.
    QString filterKey() const;
    QString countKey() const;
    // The widget whose list this is: a click outside it cancels its reading.
    QWidget *place() const;
    // True while a reading beside the window holds the list's connection
    // (ConnectionRunner::holds): the function runs after that reading, and
    // the list reads nothing meanwhile.
    bool afterReading(const std::function<void()> &function);

    QList<int> m_numbers;
    QVariantList m_filterValues;
    QString m_failure;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    // The part of the order asked for: the end (of how many of the last
    // rows) or the rows from the offset on, and how many of them to read at
    // first.
    bool m_end = false;
    int m_endRows = Batch;
    int m_offset = 0;
    int m_first = Batch;
    // Holding the end: whether it is every row of the list.
    bool m_endWhole = false;
    Shown m_shown;
    bool m_restoring = false;
    bool m_filterDropped = false;
    // The Besides living, those of a typed search among them, and the
    // readings asked for while they lived.
    int m_beside = 0;
    int m_paused = 0;
    int m_asked = 0;

    // The reading of the list beside the window, its serial (a later one
    // replaces it) and what runs once it has its rows.
    ListWork::Handle m_reading;
    Shown m_readingAsked;
    int m_serial = 0;
    std::function<void()> m_then;
    // The next batch read beside the window.
    ListWork::Handle m_batch;
    // The count of the whole list: its rows, what it counted, and the count
    // going on.
    int m_count = -1;
    QString m_countedKey;
    QString m_countedFilter;
    ListCount::Handle m_counting;
    QString m_countingKey;
    // The lists read at once: a write may have changed the count.
    int m_readsHere = 0;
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
