#include "TableModel.h"
#include "Variants.h"

#include "ConnectionRunner.h"
#include "DatabaseErrors.h"
#include "Decimal.h"
#include "ListFailure.h"
#include "SearchFold.h"
#include "Session.h"
#include "Sql.h"
#include "TableModelRows.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QSqlDriver>
#include <QSqlError>
#include <QScopedValueRollback>
#include <QSqlQuery>
#include <QWidget>

#include <limits>
#include <memory>
#include <optional>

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
    const bool number = m_numbers.contains(index.column());
    if (role == Qt::TextAlignmentRole && number)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QSqlRelationalTableModel::data(index, role);
    if (relation(index.column()).isValid()) {
        if (isDirty(index)) {
            const auto names = m_relatedNames.constFind(index.column());
            const QString key = QSqlTableModel::data(index, Qt::EditRole).toString();
            if (names != m_relatedNames.cend() && names->contains(key))
                return number ? shownNumber(names->value(key)) : names->value(key);
        }
        // The list's SELECT brings the related name with the row. The
        // relational base would first read the related table into a
        // dictionary, anew after every select, on the window's thread.
        const QVariant name = QSqlTableModel::data(index, role);
        return number ? shownNumber(name) : name;
    }
    const QVariant value = QSqlTableModel::data(index, role);
    if (number)
        return shownNumber(value);
    // A computed fraction in a column of another kind: at the user's
    // precision where it has more decimals.
    if (value.metaType().id() == QMetaType::Double) {
        const QString shortest = QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
        const qsizetype point = shortest.indexOf(QLatin1Char('.'));
        if (point >= 0 && shortest.size() - point - 1 > Session::instance().precision())
            return shownNumber(value);
    }
    return value;
}

QVariant TableModel::shownNumber(const QVariant &value)
{
    // A fraction (a mass, an amount) at the user's precision; whole numbers
    // (counts, years, ordinal numbers) as they are.
    bool fraction = value.metaType().id() == QMetaType::Double;
    double number = value.toDouble();
    if (!fraction && value.metaType().id() == QMetaType::QString) {
        // A number kept as text (in the C locale, with a point).
        const QString text = value.toString();
        bool ok = false;
        number = text.toDouble(&ok);
        fraction = ok && text.contains(QLatin1Char('.'));
    }
    if (!fraction || !qIsFinite(number))
        return value;
    // Whole, as the form's field shows it: no group separators; the
    // decimal typed rounded half away from zero, as documents print it.
    return Decimal::fromVariant(value).text(Session::instance().precision())
            .replace(QLatin1Char(','), QLocale().decimalPoint());
}

bool TableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole)
        return QSqlRelationalTableModel::setData(index, value, role);
    // The database keeps dates as "yyyy-MM-dd" text; so does the list.
    if (value.metaType().id() == QMetaType::QDate)
        return QSqlRelationalTableModel::setData(index, value.toDate().toString(Qt::ISODate), role);
    if (!relation(index.column()).isValid() || !index.isValid())
        return QSqlRelationalTableModel::setData(index, value, role);
    // The base model takes only ids it had read with the list; a related row
    // added since (through a picker's catalogue) is looked up now.
    m_relatedNames[index.column()].insert(value.toString(), relatedName(index.column(), value));
    return QSqlTableModel::setData(index, value, role);
}

struct TableModel::Outcome
{
    // The reader of the rows read, and whether its first batch was read.
    std::unique_ptr<TableModelRows> rows;
    bool read = false;
};

TableModel::~TableModel()
{
    dropReadings();
    ListCount::stop(m_counting);
    // The reader of the rows held goes where the connection is: it would
    // finish its statement on a connection another thread holds now.
    ConnectionRunner::whereFree(database().driver(), [kept = std::make_shared<QSqlQuery>(query())] { Q_UNUSED(kept) });
}

QWidget *TableModel::place() const
{
    return qobject_cast<QWidget *>(QObject::parent());
}

void TableModel::setFilter(const QString &filter)
{
    setFilter(filter, QVariantList());
}

void TableModel::setFilter(const QString &filter, const QVariantList &values)
{
    // Another filter lists other rows: the list starts at their start.
    if (filter != this->filter() || values != m_filterValues) {
        m_end = false;
        m_offset = 0;
        m_first = Batch;
    }
    m_filterValues = values;
    // The base reads the rows anew only after a select that worked; a list
    // that a failed statement emptied is read with the new filter too.
    const bool failed = !m_failure.isEmpty();
    QSqlRelationalTableModel::setFilter(filter);
    if (failed)
        select();
}

TableModel::Shown TableModel::asked() const
{
    return {m_sortColumn, m_sortOrder, filter(), m_filterValues, m_end, m_endRows, m_offset, m_first};
}

int TableModel::firstRows() const
{
    // Without an id the order may not be whole, and batches could not go on
    // where the last ended: such a list (a small table) is read whole. The
    // end held is read whole, one row more than it can hold telling that
    // no further batch needs its statement run again.
    if (record().indexOf(QStringLiteral("id")) < 0)
        return std::numeric_limits<int>::max();
    return m_end ? m_endRows + 1 : m_first;
}

bool TableModel::select()
{
    if (m_restoring)
        return true;
    ++m_asked;
    if (m_beside > 0) {
        selectBeside();
        return true;
    }
    // Read here, the list needs no reading beside the window any more.
    if (isReading()) {
        dropReadings();
        emit readingChanged(false);
    }
    if (m_selectWaits)
        return true;
    if (afterReading([this] {
            m_selectWaits = false;
            select();
        })) {
        m_selectWaits = true;
        return true;
    }
    ++m_readsHere;
    return readRows();
}

bool TableModel::readRows()
{
    const QString statement = selectStatement();
    if (statement.isEmpty())
        return false;
    // Never across threads: a connection another thread's work holds (not
    // a list's reading, which select() waits for) reads nothing here.
    if (Sql::refused(database().driver(), statement)) {
        setLastError(QSqlError(QString(), Sql::lastError(), QSqlError::ConnectionError));
        return false;
    }
    // A search compares folded texts (SearchFold) on this connection.
    SearchFold::install(database());
    // Each batch is a statement of its own, finished once read: the list
    // holds no statement open, and so no lock on the file, between batches.
    auto *rows = new TableModelRows(database(), statement, m_filterValues, m_end ? 0 : m_offset);
    const bool read = rows->start(firstRows());
    takeRows(rows, read, asked());
    return read;
}

void TableModel::takeRows(TableModelRows *rows, bool read, const Shown &asked)
{
    // The base's select, over no rows, drops what the list had cached
    // (edits not written, rows inserted and written) as it does. The query
    // it replaces takes the reader of the rows held with it.
    m_rows = nullptr;
    {
        const QScopedValueRollback<bool> restoring(m_restoring, true);
        const QString kept = filter();
        QSqlRelationalTableModel::setFilter(QStringLiteral("0"));
        QSqlRelationalTableModel::select();
        QSqlRelationalTableModel::setFilter(kept);
    }
    ++m_reads;
    beginResetModel();
    QSqlQueryModel::setQuery(QSqlQuery(rows));
    // The query owns the reader; the model keeps its type.
    m_rows = rows;
    endResetModel();
    m_failure = read ? QString() : ListFailure::text(DatabaseErrors::sentence(lastError()));
    // The end, read whole with the statement, is taken whole; of other rows
    // read, as many as the base takes without reading on.
    while (QSqlRelationalTableModel::canFetchMore() && (asked.end || rowCount() + Batch <= rows->held())) {
        const int before = rowCount();
        QSqlRelationalTableModel::fetchMore();
        if (rowCount() == before)
            break;
    }
    if (asked.end)
        m_endWhole = rowCount() < asked.endRows;
    m_shown = asked;
    m_filterDropped = false;
    emit failureChanged();
}

void TableModel::selectBeside()
{
    // The same reading asked again (a sort told twice) goes on.
    if (ListWork::isRunning(m_reading) && asked() == m_readingAsked)
        return;
    // The reading asked before reads what the user no longer wants, and
    // what was to follow it goes with it.
    m_then = {};
    ListWork::cancel(m_reading);
    m_reading.reset();
    ListWork::cancel(m_batch);
    m_batch.reset();
    const bool was = isReading();
    // A search typed waits for a pause in the typing.
    readBeside(m_paused > 0 ? ListWork::AfterPause : ListWork::AtOnce);
    if (!was && isReading())
        emit readingChanged(true);
}

void TableModel::readBeside(ListWork::Start start)
{
    const int serial = ++m_serial;
    m_readingAsked = asked();
    // The statement is made as the reading begins: the relational base
    // asks the database for the related tables' columns, which it may not
    // do while another reading holds the connection.
    struct Asked
    {
        Shown shown;
        QString statement;
        QVariantList values;
        int offset = 0;
        int first = Batch;
    };
    auto made = std::make_shared<Asked>();
    const QSqlDatabase database = this->database();
    auto outcome = std::make_shared<Outcome>();
    m_reading = ListWork::read(
            this, place(),
            [this, made] {
                made->shown = asked();
                made->statement = selectStatement();
                made->values = m_filterValues;
                made->offset = m_end ? 0 : m_offset;
                made->first = firstRows();
            },
            [database, made, outcome] {
                if (made->statement.isEmpty())
                    return;
                SearchFold::install(database);
                outcome->rows = std::make_unique<TableModelRows>(database, made->statement, made->values,
                                                                 made->offset);
                outcome->read = outcome->rows->start(made->first);
            },
            [this, serial, outcome, made](bool cancelled) {
                readEnded(serial, cancelled || made->statement.isEmpty(), *outcome, made->shown);
            },
            start);
}

void TableModel::readEnded(int serial, bool cancelled, Outcome &outcome, const Shown &asked)
{
    // A later reading replaced this one, or the list dropped it.
    if (serial != m_serial || !m_reading)
        return;
    m_reading.reset();
    const std::function<void()> then = std::exchange(m_then, {});
    if (cancelled) {
        // Left (a click elsewhere): the list stays as it was.
        restoreShown();
        emit readingChanged(false);
        return;
    }
    takeRows(outcome.rows.release(), outcome.read, asked);
    emit readingChanged(false);
    if (then)
        then();
}

bool TableModel::isReading() const
{
    return ListWork::isRunning(m_reading);
}

void TableModel::cancelReading()
{
    if (!isReading())
        return;
    dropReadings();
    restoreShown();
    emit readingChanged(false);
}

void TableModel::dropReadings()
{
    ListWork::cancel(m_reading);
    m_reading.reset();
    ListWork::cancel(m_batch);
    m_batch.reset();
    m_then = {};
    ++m_serial;
}

void TableModel::restoreShown()
{
    // The rows are those read before; so is what they were read by.
    const QScopedValueRollback<bool> restoring(m_restoring, true);
    if (filter() != m_shown.filter || Variants::boundKey(m_filterValues) != Variants::boundKey(m_shown.filterValues))
        m_filterDropped = true;
    m_sortColumn = m_shown.sortColumn;
    m_sortOrder = m_shown.sortOrder;
    QSqlRelationalTableModel::setSort(m_sortColumn, m_sortOrder);
    QSqlRelationalTableModel::setFilter(m_shown.filter);
    m_filterValues = m_shown.filterValues;
    m_end = m_shown.end;
    m_endRows = m_shown.endRows;
    m_offset = m_shown.offset;
    m_first = Batch;
    emit readCancelled();
}

void TableModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || !canFetchMore(parent))
        return;
    const bool beside = m_beside > 0;
    // The list is read anew: its rows come with that reading.
    if (beside && isReading())
        return;
    if (m_fetchWaits || ListWork::isRunning(m_batch))
        return;
    if (afterReading([this, beside, reads = m_reads] {
            m_fetchWaits = false;
            if (reads != m_reads)
                return;
            std::optional<Beside> asked;
            if (beside)
                asked.emplace(this);
            fetchMore();
        })) {
        m_fetchWaits = true;
        return;
    }
    TableModelRows *rows = m_rows;
    const int wanted = rowCount() + Batch - (rows ? rows->held() : 0);
    if (rows && rows->readsOn() && wanted > 0) {
        const int held = rows->held();
        if (beside) {
            // The next batch is read beside the window apart from the rows
            // held, which the list's views read meanwhile, and joins them
            // on the window's thread, whence the base takes it. The reader
            // lives as long as its batch is read, whatever the list does.
            const auto reader = std::make_shared<QSqlQuery>(query());
            auto batch = std::make_shared<TableModelRows::Batch>();
            m_batch = ListWork::read(
                    this, place(), [reader, rows, batch, held, wanted] { *batch = rows->readAfter(held, wanted); },
                    [this, batch, reads = m_reads](bool cancelled) {
                        m_batch.reset();
                        if (cancelled || reads != m_reads || !m_rows)
                            return;
                        m_rows->take(std::move(*batch));
                        QSqlRelationalTableModel::fetchMore();
                        noteBatchFailure();
                    });
            return;
        }
        rows->take(rows->readAfter(held, wanted));
    }
    QSqlRelationalTableModel::fetchMore(parent);
    noteBatchFailure();
}

void TableModel::noteBatchFailure()
{
    if (!m_rows || !m_rows->error().isValid() || !m_failure.isEmpty())
        return;
    m_failure = tr("Dalszych wierszy listy nie udało się odczytać z bazy danych. %1")
                        .arg(DatabaseErrors::sentence(m_rows->error()));
    emit failureChanged();
}

bool TableModel::afterReading(const std::function<void()> &function)
{
    if (!ConnectionRunner::holds(database().driver()))
        return false;
    ConnectionRunner::afterwards(this, function);
    return true;
}

void TableModel::setSort(int column, Qt::SortOrder order)
{
    if (column != m_sortColumn || order != m_sortOrder) {
        m_end = false;
        m_offset = 0;
        m_first = Batch;
    }
    m_sortColumn = column;
    m_sortOrder = order;
    QSqlRelationalTableModel::setSort(column, order);
}

bool TableModel::readEnd()
{
    if (m_end)
        return !isReading();
    // Every row held, from the start or from a place in the middle on.
    if (!canFetchMore() && !isReading())
        return true;
    // Without an id the order is not known to be whole: the rows are read.
    if (record().indexOf(QStringLiteral("id")) < 0) {
        fetchAll();
        return true;
    }
    m_end = true;
    m_endRows = Batch;
    m_offset = 0;
    select();
    return !isReading();
}

bool TableModel::readStart()
{
    if (!m_end && m_offset == 0)
        return !isReading();
    m_end = false;
    m_offset = 0;
    m_first = Batch;
    // An end that holds every row holds the start as well.
    if (m_shown.end && m_endWhole && !isReading()) {
        m_shown.end = false;
        return true;
    }
    select();
    return !isReading();
}

bool TableModel::readAt(int position, int rows)
{
    const int count = listedRows();
    if (count >= 0 && position + rows >= count)
        return readEnd();
    const int first = firstPosition();
    if (!isReading() && first >= 0 && position >= first
        && (position + rows <= first + rowCount() || !canFetchMore()))
        return true;
    // A few rows before the place, so that a move up reads nothing.
    const int offset = qMax(0, position - Batch / 4);
    if (offset == 0)
        return readStart();
    m_end = false;
    m_offset = offset;
    m_first = qMax(Batch, position - offset + rows);
    select();
    return !isReading();
}

bool TableModel::canFetchEarlier() const
{
    return m_shown.end ? !m_endWhole : m_shown.offset > 0;
}

int TableModel::fetchEarlier()
{
    if (!canFetchEarlier() || isReading())
        return 0;
    const int before = rowCount();
    if (m_shown.end) {
        m_endRows = m_shown.endRows + Batch;
    } else {
        m_offset = qMax(0, m_shown.offset - Batch);
        m_first = m_shown.offset - m_offset + before;
    }
    select();
    return isReading() ? 0 : qMax(0, rowCount() - before);
}

int TableModel::firstPosition() const
{
    if (!m_shown.end)
        return m_shown.offset;
    const int count = listedRows();
    return count >= 0 ? qMax(0, count - rowCount()) : -1;
}

QString TableModel::countStatement() const
{
    QString statement = QSqlRelationalTableModel::selectStatement();
    const QString order = QSqlRelationalTableModel::orderByClause();
    if (!order.isEmpty() && statement.endsWith(order))
        statement.chop(order.size());
    return statement.isEmpty() ? QString() : QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(statement);
}

QString TableModel::filterKey() const
{
    return filter() + QChar(0) + Variants::boundKey(m_filterValues);
}

QString TableModel::countKey() const
{
    return filterKey() + QChar(0) + QString::number(m_readsHere);
}

int TableModel::listedRows() const
{
    return m_countedFilter == filterKey() ? m_count : -1;
}

void TableModel::countRows()
{
    const QString key = countKey();
    if ((m_count >= 0 && key == m_countedKey) || (ListCount::isRunning(m_counting) && key == m_countingKey))
        return;
    // Every row held: they are the count.
    if (holdsStart() && !canFetchMore() && !isReading() && m_failure.isEmpty() && m_shown.filter == filter()
        && Variants::boundKey(m_shown.filterValues) == Variants::boundKey(m_filterValues)) {
        m_count = rowCount();
        m_countedKey = key;
        m_countedFilter = filterKey();
        emit listedRowsChanged();
        return;
    }
    // The statement is made where the connection is: the relational base
    // asks it for the related tables' columns.
    if (afterReading([this] { countRows(); }))
        return;
    const QString statement = countStatement();
    if (statement.isEmpty())
        return;
    ListCount::stop(m_counting);
    // The same list counted before, its tables unchanged since, is told
    // its kept count without reading the file.
    m_countingKey = key;
    m_counting = ListCount::count(this, database(), statement, m_filterValues, [this, key](int rows) {
        m_counting.reset();
        if (key != countKey())
            return;
        if (rows < 0) {
            // Stopped by the list, or it failed (a count a write stopped is
            // made again): the bar spans the rows held until the user
            // reaches for it again.
            return;
        }
        m_count = rows;
        m_countedKey = key;
        m_countedFilter = filterKey();
        emit listedRowsChanged();
    });
}

void TableModel::afterRead(const std::function<void()> &then)
{
    if (!isReading()) {
        then();
        return;
    }
    std::function<void()> before = std::exchange(m_then, {});
    m_then = [before, then] {
        if (before)
            before();
        then();
    };
}

TableModel::Beside::Beside(TableModel *model, const std::function<void()> &then, Start start)
    : m_model(model)
    , m_then(then)
    , m_start(start)
    , m_asked(model->m_asked)
{
    ++m_model->m_beside;
    if (m_start == AfterPause)
        ++m_model->m_paused;
}

TableModel::Beside::~Beside()
{
    --m_model->m_beside;
    if (m_start == AfterPause)
        --m_model->m_paused;
    if (!m_then)
        return;
    // What follows the reading asked for now runs once it has its rows; so
    // does what follows a reading of the same rows going on already.
    if (m_model->m_asked != m_asked || m_model->isReading())
        m_model->afterRead(m_then);
    else
        m_then();
}

QString TableModel::orderByClause() const
{
    return orderBy(m_end);
}

QString TableModel::orderBy(bool reversed) const
{
    const QString clause = QSqlRelationalTableModel::orderByClause();
    if (record().indexOf(QStringLiteral("id")) < 0)
        return clause;
    // The base orders by one column: "ORDER BY <column> ASC|DESC".
    static const QString orderBy = QStringLiteral("ORDER BY ");
    QString key = clause.startsWith(orderBy) ? clause.mid(orderBy.size()).trimmed() : QString();
    Qt::SortOrder order = Qt::AscendingOrder;
    if (key.endsWith(QLatin1String(" DESC"))) {
        order = Qt::DescendingOrder;
        key.chop(5);
    } else if (key.endsWith(QLatin1String(" ASC"))) {
        key.chop(4);
    }
    if (reversed)
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    const QString direction = order == Qt::AscendingOrder ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    const QString id = tableName() + QLatin1Char('.')
            + database().driver()->escapeIdentifier(QStringLiteral("id"), QSqlDriver::FieldName);
    QStringList terms;
    if (!key.isEmpty() && key != id)
        terms.append(key + direction);
    terms.append(id + direction);
    return orderBy + terms.join(QLatin1String(", "));
}

QString TableModel::selectStatement() const
{
    const QString statement = QSqlRelationalTableModel::selectStatement();
    const int idColumn = record().indexOf(QStringLiteral("id"));
    if (!m_end || statement.isEmpty() || idColumn < 0)
        return statement;
    // The last rows are the first of the order reversed; they are given
    // back in the list's order by their places in the SELECT's columns,
    // which are the model's.
    const bool sorted = !QSqlRelationalTableModel::orderByClause().isEmpty();
    const QString direction = sorted && m_sortOrder == Qt::DescendingOrder ? QStringLiteral(" DESC")
                                                                           : QStringLiteral(" ASC");
    QStringList terms;
    if (sorted && m_sortColumn != idColumn)
        terms.append(QString::number(m_sortColumn + 1) + direction);
    terms.append(QString::number(idColumn + 1) + direction);
    return QStringLiteral("SELECT * FROM (%1 LIMIT %2) ORDER BY %3")
            .arg(statement)
            .arg(m_endRows)
            .arg(terms.join(QLatin1String(", ")));
}

void TableModel::clear()
{
    if (isReading()) {
        dropReadings();
        emit readingChanged(false);
    }
    m_rows = nullptr;
    QSqlRelationalTableModel::clear();
}

void TableModel::fetchAll()
{
    // A batch the user cancelled ends the reading.
    while (canFetchMore()) {
        const int before = rowCount();
        fetchMore();
        if (rowCount() == before)
            break;
    }
}

QVariant TableModel::relatedName(int column, const QVariant &key) const
{
    const QSqlRelation related = relation(column);
    const QSqlDriver *driver = database().driver();
    const auto name = [driver](const QString &identifier, QSqlDriver::IdentifierType type) {
        return driver->escapeIdentifier(identifier, type);
    };
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?")
                          .arg(name(related.displayColumn(), QSqlDriver::FieldName),
                               name(related.tableName(), QSqlDriver::TableName),
                               name(related.indexColumn(), QSqlDriver::FieldName)));
    query.addBindValue(key);
    if (!Sql::exec(query) || !Sql::next(query))
        return QVariant();
    return query.value(0);
}
