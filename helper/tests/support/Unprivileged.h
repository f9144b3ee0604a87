#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifdef Q_OS_LINUX
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#endif

#include <vector>

// The rights of an ordinary user while it lives, where the test runs as the
// superuser, whom file permissions do not bind: so that a folder or file
// without write permission refuses writing as it would for a user of the
// program. Both the real and the effective ids change, so that asking for
// access and trying it agree. The given paths, and the folders on the way to
// them, are made readable and passable for others first (a fresh temporary
// folder is not). Elsewhere it changes nothing.
class Unprivileged
{
public:
    explicit Unprivileged(const QStringList &paths = QStringList())
    {
#ifdef Q_OS_LINUX
        if (geteuid() != 0)
            return;
        const passwd *nobody = getpwnam("nobody");
        if (!nobody)
            return;
        for (const QString &path : paths)
            openToOthers(path);
        const int groups = getgroups(0, nullptr);
        if (groups > 0) {
            m_groups.resize(size_t(groups));
            getgroups(groups, m_groups.data());
        }
        m_active = setgroups(0, nullptr) == 0
                && setresgid(nobody->pw_gid, nobody->pw_gid, 0) == 0
                && setresuid(nobody->pw_uid, nobody->pw_uid, 0) == 0;
        if (!m_active)
            restore();
#else
        Q_UNUSED(paths);
#endif
    }

    ~Unprivileged()
    {
        if (m_active)
            restore();
    }

    // False where the test runs as the superuser and could not become an
    // ordinary user: a missing write permission then refuses nothing, and a
    // test of it has nothing to show.
    bool permissionsBind() const
    {
#ifdef Q_OS_LINUX
        return m_active || geteuid() != 0;
#else
        return true;
#endif
    }

    Q_DISABLE_COPY(Unprivileged)

private:
#ifdef Q_OS_LINUX
    // Adds read (and, for folders, pass) permission for others to the path
    // and every folder above it; nothing is taken away.
    static void openToOthers(const QString &path)
    {
        QFileInfo info(QFileInfo(path).absoluteFilePath());
        for (;;) {
            QFileDevice::Permissions wanted = QFileDevice::ReadOther;
            if (info.isDir())
                wanted |= QFileDevice::ExeOther;
            if (info.exists() && (info.permissions() & wanted) != wanted)
                QFile::setPermissions(info.filePath(), info.permissions() | wanted);
            if (info.isRoot())
                break;
            info = QFileInfo(info.absolutePath());
        }
    }

    void restore()
    {
        setresuid(0, 0, 0);
        setresgid(0, 0, 0);
        setgroups(m_groups.size(), m_groups.data());
    }

    std::vector<gid_t> m_groups;
#endif
    bool m_active = false;
};
