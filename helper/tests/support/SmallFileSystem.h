#pragma once

#include <QString>

// A file system of a few kilobytes mounted on a folder while it lives, so
// that writes run out of room as on a full disk. Mounting needs Linux and
// the superuser; isMounted() tells whether it worked.
class SmallFileSystem
{
public:
    // Mounts a memory file system of the given size on the folder, which
    // is created when missing.
    SmallFileSystem(const QString &folder, qint64 size);
    // Unmounts it with everything written into it.
    ~SmallFileSystem();

    bool isMounted() const { return m_mounted; }
    // Mounts it again for reading only, with what it holds, as a disk
    // that refuses writing; false when that fails.
    bool makeReadOnly();

private:
    Q_DISABLE_COPY(SmallFileSystem)
    QString m_folder;
    bool m_mounted = false;
};
