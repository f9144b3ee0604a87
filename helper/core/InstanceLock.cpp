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

// True when another holds the lock file: it cannot be taken, and not for a
// want of writing. A lock taken to find that out is given up at once.
bool heldByAnother(const QString &path)
{
    auto lock = lockFile(path);
    return !lock->tryLock(0) && lock->error() == QLockFile::LockFailedError;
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

QString InstanceLock::exportFileName()
{
    return QStringLiteral("export.lock");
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
    if (m_role == Holder::Export) {
        auto exporting = lockFile(directory.absoluteFilePath(exportFileName()));
        if (!exporting->tryLock(0)) {
            if (exporting->error() != QLockFile::LockFailedError) {
                qCDebug(lcHelper) << "export lock not written" << exporting->error() << m_directory;
                return false;
            }
            m_holder = Holder::Export;
            return true;
        }
        if (heldByAnother(directory.absoluteFilePath(importFileName()))) {
            m_holder = Holder::Import;
            return true;
        }
        m_exportLock = std::move(exporting);
        // Held, as isHeld() tells it.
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
        // An export under way reads the databases the import would replace.
        if (heldByAnother(directory.absoluteFilePath(exportFileName()))) {
            release();
            m_holder = Holder::Export;
            return true;
        }
    }
    return false;
}

bool InstanceLock::isHeld() const
{
    return m_lock != nullptr || m_exportLock != nullptr;
}

void InstanceLock::release()
{
    m_exportLock.reset();
    m_importLock.reset();
    m_lock.reset();
}
