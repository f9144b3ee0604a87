#include "StatementSteps.h"

StatementSteps::StatementSteps()
    : m_steps(std::make_shared<std::atomic<qint64>>(0))
    // Called at every step of every statement.
    , m_hook(QSqlDatabase::database(), 1, &StatementSteps::stepped, m_steps)
{
}

int StatementSteps::stepped(void *counter)
{
    ++*static_cast<std::atomic<qint64> *>(counter);
    return 0;
}
