#include "SteppedRows.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

#include <sqlite3.h>

SteppedRows::SteppedRows()
    : m_counts(std::make_shared<Counts>())
    , m_hook(QSqlDatabase::database(), SQLITE_TRACE_STMT | SQLITE_TRACE_ROW | SQLITE_TRACE_PROFILE,
             &SteppedRows::traced, m_counts)
{
}

QStringList SteppedRows::over(int rows) const
{
    const std::lock_guard<std::mutex> lock(m_counts->mutex);
    QStringList statements;
    for (const auto &[statement, most] : m_counts->most) {
        if (most > rows && statement.rfind("PRAGMA ", 0) != 0)
            statements.append(QStringLiteral("%1 rows of %2").arg(most).arg(
                    QString::fromStdString(statement).simplified().left(StatementShown)));
    }
    return statements;
}

int SteppedRows::traced(unsigned type, void *context, void *statement, void *)
{
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        return 0;
    auto *counts = static_cast<Counts *>(context);
    auto *stmt = static_cast<sqlite3_stmt *>(statement);
    const std::lock_guard<std::mutex> lock(counts->mutex);
    // A run begins (not told again where SQLite prepares the statement
    // anew after a change of the schema), steps its rows and ends.
    if (type == SQLITE_TRACE_STMT) {
        counts->running[stmt] = 0;
    } else if (type == SQLITE_TRACE_PROFILE) {
        counts->running.erase(stmt);
    } else {
        // SQLite's own reading of its schema after a change has no text.
        const char *sql = sqlite3_sql(stmt);
        if (!sql)
            return 0;
        int &most = counts->most[sql];
        most = std::max(most, ++counts->running[stmt]);
    }
    return 0;
}
