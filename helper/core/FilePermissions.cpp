#include "FilePermissions.h"

#include "Logging.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// The process's umask as the system reports it, without changing it (as
// umask() must, for a moment in which another thread's new file would take
// the wrong permissions); -1 where the system does not report it.
int reportedUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix("Umask:");
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (!line.startsWith(prefix))
            continue;
        bool number = false;
        const int mask = line.mid(prefix.size()).trimmed().toInt(&number, 8);
        return number ? mask : -1;
    }
    return -1;
}
#endif

} // namespace

int FilePermissions::newFileMode()
{
#ifdef Q_OS_UNIX
    int mask = reportedUmask();
    if (mask < 0) {
        const mode_t previous = ::umask(0);
        ::umask(previous);
        mask = int(previous);
    }
    return 0666 & ~mask;
#else
    return 0666;
#endif
}

bool FilePermissions::giveTo(const QString &passing, const QString &destination)
{
#ifdef Q_OS_UNIX
    struct stat former{};
    const int mode = ::stat(QFile::encodeName(destination).constData(), &former) == 0
            ? int(former.st_mode & 0777)
            : newFileMode();
    if (::chmod(QFile::encodeName(passing).constData(), mode_t(mode)) != 0) {
        qCDebug(lcHelper) << "permissions not given" << passing << Qt::oct << mode;
        return false;
    }
    return true;
#else
    if (!QFileInfo::exists(destination))
        return true;
    return QFile::setPermissions(passing, QFileInfo(destination).permissions());
#endif
}
