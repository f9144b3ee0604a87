#include "SingleInstanceGuard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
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
    QByteArray user = qgetenv("USER");
    if (user.isEmpty())
        user = qgetenv("USERNAME");
    const QByteArray id = QCryptographicHash::hash(user, QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("Vestrano-") + QString::fromLatin1(id);
}

bool SingleInstanceGuard::isRunning()
{
    if (m_server)
        return false;

    // Two processes starting at once must not both take the guard: the check
    // and the listen happen under a lock file.
    QLockFile lock(QDir::temp().filePath(m_key + QStringLiteral(".lock")));
    lock.tryLock(5000);

    QLocalSocket probe;
    probe.connectToServer(m_key);
    if (probe.waitForConnected(500)) {
        probe.disconnectFromServer();
        return true;
    }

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
