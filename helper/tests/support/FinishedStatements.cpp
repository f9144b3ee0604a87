/*
 * Hooks traced() into SQLite's profile trace with the shared callback as its context, which
 * traced() casts back and calls with the statement's SQL.
 */
#include "FinishedStatements.h"

#include <sqlite3.h>

FinishedStatements::FinishedStatements(const Callback &callback)
    : m_hook(QSqlDatabase::database(), SQLITE_TRACE_PROFILE, &FinishedStatements::traced,
             std::make_shared<Callback>(callback))
{
}

int FinishedStatements::traced(unsigned, void *context, void *statement, void *)
{
    const char *text = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
    (*static_cast<Callback *>(context))(QString::fromUtf8(text ? text : ""));
    return 0;
}
