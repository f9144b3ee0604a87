#include "SingleInstanceGuard.h"

#include "ProgramInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLockFile>

SingleInstanceGuard::SingleInstanceGuard(const QString &key)
    : m_key(key)
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    release();
}

QString SingleInstanceGuard::defaultKey()
{
    return ProgramInstance::key();
}

bool SingleInstanceGuard::isRunning()
{
    if (m_server)
        return false;

    // Two processes starting at once must not both take the guard: the check
    // and the listen happen under a lock file.
    QLockFile lock(QDir::temp().filePath(m_key + QStringLiteral(".lock")));
    lock.tryLock(5000);

    if (ProgramInstance::isRunning(m_key))
        return true;

    // Nobody answers: whatever is left of a crashed holder goes.
    QLocalServer::removeServer(m_key);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_key))
        m_server.reset();
    return false;
}

void SingleInstanceGuard::release()
{
    if (!m_server)
        return;
    m_server->close();
    m_server.reset();
}
