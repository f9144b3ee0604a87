/*
 * Names a local server per user from the environment and detects its holder by connecting.
 */
#include "ProgramInstance.h"

#include <QCryptographicHash>
#include <QLocalSocket>

QString ProgramInstance::key()
{
    QByteArray user = qgetenv("USER");
    if (user.isEmpty())
        user = qgetenv("USERNAME");
    // Sixteen hex digits are the digest's first 8 bytes.
    const QByteArray id = QCryptographicHash::hash(user, QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("Vestrano-") + QString::fromLatin1(id);
}

bool ProgramInstance::isRunning(const QString &key)
{
    QLocalSocket probe;
    probe.connectToServer(key);
    // Blocks for up to 500 ms; a timeout counts as not running.
    if (!probe.waitForConnected(500))
        return false;
    probe.disconnectFromServer();
    return true;
}
