#include "TableModel.h"

#include "DatabaseErrors.h"
#include "Decimal.h"
#include "ListWork.h"
#include "SearchFold.h"
#include "Session.h"
#include "Sql.h"
#include "TableModelRows.h"

#include <QDate>
#include <QLocale>
#include <QSqlDriver>
#include <QSqlError>
#include <QScopedValueRollback>
#include <QSqlQuery>
#include <QWidget>

#include <limits>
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
    if (role == Qt::TextAlignmentRole && m_numbers.contains(index.column()))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::DisplayRole && m_numbers.contains(index.column()))
        return shownNumber(QSqlRelationalTableModel::data(index, role));
    if (role == Qt::DisplayRole && !relation(index.column()).isValid()) {
        // A computed fraction in a column of another kind: at the user's
        // precision where it has more decimals.
        const QVariant value = QSqlTableModel::data(index, role);
        if (value.metaType().id() == QMetaType::Double) {
            const QString shortest = QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
            const qsizetype point = shortest.indexOf(QLatin1Char('.'));
            if (point >= 0 && shortest.size() - point - 1 > Session::instance().precision())
                return shownNumber(value);
        }
        return value;
    }
    if (role == Qt::DisplayRole && relation(index.column()).isValid()) {
        if (isDirty(index)) {
            const auto names = m_relatedNames.constFind(index.column());
            const QString key = QSqlTableModel::data(index, Qt::EditRole).toString();
            if (names != m_relatedNames.cend() && names->contains(key))
                return names->value(key);
        }
        // The list's SELECT brings the related name with the row. The
        // relational base would first read the related table into a
        // dictionary, anew after every select.
        return QSqlTableModel::data(index, role);
    }
    return QSqlRelationalTableModel::data(index, role);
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

void TableModel::setFilter(const QString &filter)
{
    setFilter(filter, QVariantList());
}

void TableModel::setFilter(const QString &filter, const QVariantList &values)
{
    // Another filter lists other rows: the list starts at their start.
    if (filter != this->filter() || values != m_filterValues)
        m_end = false;
    m_filterValues = values;
    // The base reads the rows anew only after a select that worked; a list
    // that a failed statement emptied is read with the new filter too.
    const bool failed = !m_failure.isEmpty();
    QSqlRelationalTableModel::setFilter(filter);
    if (failed)
        select();
}

bool TableModel::select()
{
    if (m_restoring)
        return true;
    if (m_selectWaits)
        return true;
    if (afterReading([this] {
            m_selectWaits = false;
            select();
        })) {
        m_selectWaits = true;
        return true;
    }
    m_cancelled = false;
    const bool read = readRows();
    if (m_cancelled) {
        restoreShown();
        return false;
    }
    m_failure = read ? QString()
                     : tr("Listy nie udało się odczytać z bazy danych. %1").arg(DatabaseErrors::sentence(lastError()));
    if (m_end) {
        // The end, read whole with the statement, is taken whole.
        while (QSqlRelationalTableModel::canFetchMore()) {
            const int before = rowCount();
            QSqlRelationalTableModel::fetchMore();
            if (rowCount() == before)
                break;
        }
        m_endWhole = rowCount() < m_endRows;
    }
    m_shown = {m_sortColumn, m_sortOrder, filter(), m_filterValues, m_end, m_endRows};
    return read;
}

void TableModel::restoreShown()
{
    // The rows are those read before; so is what they were read by.
    const QScopedValueRollback<bool> restoring(m_restoring, true);
    m_sortColumn = m_shown.sortColumn;
    m_sortOrder = m_shown.sortOrder;
    QSqlRelationalTableModel::setSort(m_sortColumn, m_sortOrder);
    QSqlRelationalTableModel::setFilter(m_shown.filter);
    m_filterValues = m_shown.filterValues;
    m_end = m_shown.end;
    m_endRows = m_shown.endRows;
    emit readCancelled();
}

void TableModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || !canFetchMore(parent))
        return;
    const bool beside = m_beside > 0;
    if (m_fetchWaits)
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
    // The next batch is read beside the window apart from the rows held,
    // which the list's views read meanwhile (a paint, a timer's event let
    // through), and joins them here, on the window's thread, whence the
    // base takes it.
    TableModelRows *rows = m_rows;
    const int wanted = rowCount() + Batch - (rows ? rows->held() : 0);
    if (rows && rows->readsOn() && wanted > 0) {
        TableModelRows::Batch batch;
        const int held = rows->held();
        if (!readBeside([rows, &batch, held, wanted] { batch = rows->readAfter(held, wanted); }))
            return;
        rows->take(std::move(batch));
    }
    QSqlRelationalTableModel::fetchMore(parent);
}

bool TableModel::afterReading(const std::function<void()> &function)
{
    if (!ListWork::holds(database().driver()))
        return false;
    ListWork::afterwards(this, function);
    return true;
}

bool TableModel::readBeside(const std::function<void()> &work)
{
    if (m_beside > 0)
        return ListWork::run(qobject_cast<QWidget *>(QObject::parent()), work);
    work();
    return true;
}

void TableModel::sort(int column, Qt::SortOrder order)
{
    if (!m_sortsBeside) {
        QSqlRelationalTableModel::sort(column, order);
        return;
    }
    const Beside beside(this);
    QSqlRelationalTableModel::sort(column, order);
}

void TableModel::setSort(int column, Qt::SortOrder order)
{
    if (column != m_sortColumn || order != m_sortOrder)
        m_end = false;
    m_sortColumn = column;
    m_sortOrder = order;
    QSqlRelationalTableModel::setSort(column, order);
}

bool TableModel::readEnd()
{
    if (m_end || !canFetchMore())
        return true;
    // Without an id the order is not known to be whole: the rows are read.
    if (record().indexOf(QStringLiteral("id")) < 0) {
        fetchAll();
        return true;
    }
    m_end = true;
    m_endRows = Batch;
    select();
    return !m_cancelled;
}

void TableModel::readStart()
{
    if (!m_end)
        return;
    m_end = false;
    // An end that holds every row holds the start as well.
    if (!m_endWhole)
        select();
}

int TableModel::fetchEarlier()
{
    if (!canFetchEarlier())
        return 0;
    const int before = rowCount();
    m_endRows += Batch;
    select();
    return qMax(0, rowCount() - before);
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
    // Without an id the order may not be whole, and batches could not go on
    // where the last ended: such a list (a small table) is read whole.
    const bool whole = record().indexOf(QStringLiteral("id")) >= 0;
    auto *rows = new TableModelRows(database(), statement, m_filterValues);
    QSqlQuery query(rows);
    // The statement and its first rows are read beside the window; the end
    // held is read whole, one row more than it can hold telling that no
    // further batch needs its statement run again.
    const int first = !whole ? std::numeric_limits<int>::max() : (m_end ? m_endRows + 1 : Batch);
    bool read = false;
    if (!readBeside([rows, &read, first] { read = rows->start(first); })) {
        m_cancelled = true;
        return false;
    }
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
    QSqlQueryModel::setQuery(std::move(query));
    // The query owns the reader; the model keeps its type.
    m_rows = rows;
    endResetModel();
    return read;
}

void TableModel::clear()
{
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
