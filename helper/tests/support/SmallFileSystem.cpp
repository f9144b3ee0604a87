/*
 * Mounts a tmpfs of limited size on a folder and detaches it in the destructor; m_mounted records
 * whether the mount worked and gates both the remount and the unmount. Outside Linux nothing is
 * mounted.
 */
#include "SmallFileSystem.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

SmallFileSystem::SmallFileSystem(const QString &folder, qint64 size)
    : m_folder(folder)
{
#ifdef Q_OS_LINUX
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(size) + ",mode=0700";
    m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                        options.constData()) == 0;
#else
    Q_UNUSED(size)
#endif
}

bool SmallFileSystem::makeReadOnly()
{
#ifdef Q_OS_LINUX
    return m_mounted
            && ::mount(nullptr, QFile::encodeName(m_folder).constData(), nullptr,
                       MS_REMOUNT | MS_RDONLY, nullptr) == 0;
#else
    return false;
#endif
}

SmallFileSystem::~SmallFileSystem()
{
#ifdef Q_OS_LINUX
    // MNT_DETACH lets the unmount succeed while files in it are still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
#endif
}
