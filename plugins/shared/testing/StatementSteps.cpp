#include "StatementSteps.h"

#include "SqliteHandle.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

StatementSteps::StatementSteps()
{
    m_handle = SqliteHandle::of(QSqlDatabase::database());
    // Called at every step of every statement.
    if (m_handle)
        sqlite3_progress_handler(m_handle, 1, &StatementSteps::stepped, this);
}

StatementSteps::~StatementSteps()
{
    if (m_handle)
        sqlite3_progress_handler(m_handle, 0, nullptr, nullptr);
}

int StatementSteps::stepped(void *counter)
{
    ++static_cast<StatementSteps *>(counter)->m_steps;
    return 0;
}
