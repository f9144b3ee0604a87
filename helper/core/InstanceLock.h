#pragma once

#include "helper_global.h"

#include <QString>

#include <memory>

class QLockFile;

// One program at a time on one data directory: the main program holds this
// lock for each pass of its start-up, the backup program while it imports
// and while it finishes an import a stop cut short. The lock is a file in the
// data directory itself ("vestrano.lock" beside "databases"), so it holds
// whatever the temporary folder, desktop session or machine of the other
// process; a lock whose process has died is taken over. An importing backup
// program holds a second one ("import.lock"), which tells the main program
// why it is refused.
//
// An export runs beside the main program, so it takes neither: it holds
// "export.lock" alone. An export and an import of one data directory exclude
// each other: each takes its own lock first and then tests the other's, so
// of two that start together at least one sees the other and gives way.
class HELPER_EXPORT InstanceLock
{
public:
    // Who holds the lock.
    enum class Holder { None, MainProgram, Import, Export };

    // A lock of the data directory at the path, taken as the role (the main
    // program or an import); nothing is taken before isRunning().
    explicit InstanceLock(Holder role, const QString &directory = QString());
    // Releases the lock if held.
    ~InstanceLock();

    // True when another process or another lock of this one holds the data
    // directory: holder() then says who. Otherwise takes the lock and returns
    // false. A data directory in which no lock file can be made (it cannot
    // be created or written) is not held and reported as free: nothing can
    // be written there either.
    bool isRunning();
    // Who held the data directory when isRunning() last said so.
    Holder holder() const { return m_holder; }
    // True while this object holds the lock.
    bool isHeld() const;
    // Gives the lock up, so that the next start-up pass can take it again.
    void release();

    // The lock file's name in the data directory.
    static QString fileName();
    // The import's lock file's name in the data directory.
    static QString importFileName();
    // The export's lock file's name in the data directory.
    static QString exportFileName();

private:
    Q_DISABLE_COPY(InstanceLock)
    Holder m_role;
    QString m_directory;
    Holder m_holder = Holder::None;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLockFile> m_importLock;
    std::unique_ptr<QLockFile> m_exportLock;
};
