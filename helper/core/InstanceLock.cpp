#include "InstanceLock.h"

#include "DataDirectory.h"
#include "Logging.h"

#include <QDir>
#include <QLockFile>

namespace {

// A lock of the file that only its holder's death makes stale: however long
// a program runs, its lock stays its own.
std::unique_ptr<QLockFile> lockFile(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

InstanceLock::InstanceLock(Holder role, const QString &directory)
    : m_role(role)
    , m_directory(directory.isEmpty() ? DataDirectory::path() : directory)
{
}

InstanceLock::~InstanceLock()
{
    release();
}

QString InstanceLock::fileName()
{
    return QStringLiteral("vestrano.lock");
}

QString InstanceLock::importFileName()
{
    return QStringLiteral("import.lock");
}

bool InstanceLock::isRunning()
{
    m_holder = Holder::None;
    if (isHeld())
        return false;
    const QDir directory(m_directory);
    if (!QDir().mkpath(directory.absolutePath())) {
        qCDebug(lcHelper) << "no lock in" << m_directory;
        return false;
    }
    auto lock = lockFile(directory.absoluteFilePath(fileName()));
    if (!lock->tryLock(0)) {
        if (lock->error() != QLockFile::LockFailedError) {
            qCDebug(lcHelper) << "lock file not written" << lock->error() << m_directory;
            return false;
        }
        // Whoever holds it: an import holds its own lock as well.
        auto importing = lockFile(directory.absoluteFilePath(importFileName()));
        const bool import = !importing->tryLock(0)
                && importing->error() == QLockFile::LockFailedError;
        m_holder = import ? Holder::Import : Holder::MainProgram;
        return true;
    }
    m_lock = std::move(lock);
    if (m_role == Holder::Import) {
        m_importLock = lockFile(directory.absoluteFilePath(importFileName()));
        if (!m_importLock->tryLock(0))
            qCDebug(lcHelper) << "import lock not written" << m_importLock->error();
    }
    return false;
}

bool InstanceLock::isHeld() const
{
    return m_lock != nullptr;
}

void InstanceLock::release()
{
    m_importLock.reset();
    m_lock.reset();
}
