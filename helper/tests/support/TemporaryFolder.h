#pragma once

#include <QByteArray>
#include <QString>

// The temporary folder moved while it lives, for the program's own files
// (Qt's, TMPDIR) and for SQLite's (its sorts and temporary tables), as a
// user's TMPDIR pointing at another disk moves both: a test fills the disk
// under it. Back where it was at the end.
class TemporaryFolder
{
public:
    explicit TemporaryFolder(const QString &path);
    ~TemporaryFolder();

    // False when SQLite would not take the folder.
    bool isMoved() const { return m_moved; }

private:
    Q_DISABLE_COPY(TemporaryFolder)
    QByteArray m_before;
    bool m_moved = false;
};
