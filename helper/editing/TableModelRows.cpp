#include "TableModelRows.h"

#include "DamagedTables.h"
#include "DatabaseErrors.h"
#include "Sql.h"
#include "SqliteHandle.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

namespace {

// The least rows a batch reads.
constexpr int LeastBatch = 256;

} // namespace

TableModelRows::TableModelRows(const QSqlDatabase &database, const QString &statement,
                               const QVariantList &values, int offset)
    : QSqlResult(database.driver())
    , m_batch(database)
    , m_values(values)
    , m_offset(offset)
{
    setQuery(statement);
    setSelect(true);
    m_batch.setForwardOnly(true);
    // A table on damaged pages may read short without an error: a list
    // that reads one fails, never looks whole.
    const DatabaseErrors::Watch failures;
    const DamagedTables::Reads damaged(SqliteHandle::of(database));
    if (!m_batch.prepare(statement + QStringLiteral(" LIMIT ? OFFSET ?"))) {
        Sql::logFailure(m_batch);
        setLastError(m_batch.lastError());
    } else if (failures.failed()) {
        setLastError(QSqlError(QString(), failures.text(), QSqlError::StatementError,
                               QString::number(failures.code())));
    }
}

bool TableModelRows::start(int rows)
{
    m_rows.clear();
    m_whole = false;
    setAt(QSql::BeforeFirstRow);
    setActive(false);
    if (lastError().isValid())
        return false;
    Batch batch = readAfter(0, qMax(1, rows));
    // Interrupted, the first batch is no list either.
    const bool failed = batch.error.isValid() || batch.asked == 0;
    take(std::move(batch));
    if (failed || lastError().isValid())
        return false;
    setActive(true);
    return true;
}

bool TableModelRows::readBatch(int rows)
{
    if (m_whole)
        return false;
    return take(readAfter(int(m_rows.size()), rows));
}

TableModelRows::Batch TableModelRows::readAfter(int held, int rows)
{
    Batch batch;
    // Never across threads: a batch asked for while another thread holds
    // the connection is refused, and may be read once it is back.
    if (!Sql::ownedHere(driver(), lastQuery()))
        return batch;
    // A batch grows with the rows held, so that reading far down takes few
    // statements (each one sorts again where the order has no index).
    batch.asked = qMax(rows, qMax(LeastBatch, held / 2));
    for (const QVariant &value : std::as_const(m_values))
        m_batch.addBindValue(value);
    m_batch.addBindValue(batch.asked);
    m_batch.addBindValue(m_offset + held);
    const auto failed = [this, &batch] {
        batch.error = m_batch.lastError();
        batch.rows.clear();
        // A batch the user cancelled (SQLite's interrupt) may be read again.
        if (DatabaseErrors::code(batch.error) != SQLITE_INTERRUPT)
            Sql::logFailure(m_batch);
        m_batch.finish();
        return batch;
    };
    if (!m_batch.exec())
        return failed();
    batch.record = m_batch.record();
    const int columns = batch.record.count();
    while (Sql::next(m_batch)) {
        QVariantList row;
        row.reserve(columns);
        for (int column = 0; column < columns; ++column)
            row.append(m_batch.value(column));
        batch.rows.append(std::move(row));
    }
    // A batch whose read stopped is no batch: its rows would end the list
    // as if they were the last (Sql::next has logged and counted it). The
    // last row read may be where the statement failed (a damaged page, a
    // lock, an interrupt), not the end of its rows.
    if (!Sql::readToEnd(m_batch)) {
        batch.error = m_batch.lastError().isValid()
                ? m_batch.lastError()
                : QSqlError(QString(), Sql::lastError(), QSqlError::StatementError,
                            QString::number(DatabaseErrors::lastCode()));
        batch.rows.clear();
        m_batch.finish();
        return batch;
    }
    // Read to its end, the statement holds nothing; finished, it is sure not to.
    m_batch.finish();
    return batch;
}

bool TableModelRows::take(Batch batch)
{
    if (batch.error.isValid()) {
        if (DatabaseErrors::code(batch.error) == SQLITE_INTERRUPT)
            return false;
        setLastError(batch.error);
        m_whole = true;
        return false;
    }
    if (m_record.isEmpty())
        m_record = batch.record;
    const int read = int(batch.rows.size());
    m_rows.append(std::move(batch.rows));
    m_whole = read < batch.asked;
    return read > 0;
}

QVariant TableModelRows::data(int column)
{
    if (at() < 0 || at() >= m_rows.size())
        return QVariant();
    return m_rows.at(at()).value(column);
}

bool TableModelRows::isNull(int column)
{
    return data(column).isNull();
}

bool TableModelRows::reset(const QString &)
{
    // The rows are read by start(), never by a statement of the caller's.
    return false;
}

bool TableModelRows::fetch(int row)
{
    if (row < 0)
        return false;
    while (row >= m_rows.size() && readBatch(row + 1 - int(m_rows.size()))) {
    }
    if (row >= m_rows.size())
        return false;
    setAt(row);
    return true;
}

bool TableModelRows::fetchFirst()
{
    return fetch(0);
}

bool TableModelRows::fetchLast()
{
    while (readBatch(LeastBatch)) {
    }
    return fetch(int(m_rows.size()) - 1);
}
