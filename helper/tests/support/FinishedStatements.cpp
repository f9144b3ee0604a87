#include "FinishedStatements.h"

#include "SqliteHandle.h"

#include <QSqlDatabase>

#include <sqlite3.h>

FinishedStatements::FinishedStatements(const Callback &callback)
    : m_handle(SqliteHandle::of(QSqlDatabase::database()))
    , m_callback(callback)
{
    if (m_handle)
        sqlite3_trace_v2(m_handle, SQLITE_TRACE_PROFILE, &FinishedStatements::traced, this);
}

FinishedStatements::~FinishedStatements()
{
    if (m_handle)
        sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
}

int FinishedStatements::traced(unsigned, void *context, void *statement, void *)
{
    const char *text = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
    static_cast<FinishedStatements *>(context)->m_callback(QString::fromUtf8(text ? text : ""));
    return 0;
}
