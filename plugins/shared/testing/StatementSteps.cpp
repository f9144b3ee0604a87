#include "StatementSteps.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

StatementSteps::StatementSteps()
{
    const QSqlDatabase database = QSqlDatabase::database();
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        m_handle = *static_cast<sqlite3 *const *>(handle.constData());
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
