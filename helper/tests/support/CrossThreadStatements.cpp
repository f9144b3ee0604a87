/*
 * Counts through an SQLite statement trace, comparing the running thread with the one the driver
 * lives in.
 */
#include "CrossThreadStatements.h"

#include <QSqlDriver>
#include <QThread>

#include <sqlite3.h>

// m_counts is declared before m_hook, so it exists when the hook shares it.
CrossThreadStatements::CrossThreadStatements()
    : m_counts(std::make_shared<Counts>(QSqlDatabase::database().driver()))
    , m_hook(QSqlDatabase::database(), SQLITE_TRACE_STMT, &CrossThreadStatements::traced, m_counts)
{
}

int CrossThreadStatements::traced(unsigned, void *context, void *, void *)
{
    auto *counts = static_cast<Counts *>(context);
    if (counts->driver->thread() != QThread::currentThread())
        ++counts->across;
    return 0;
}
