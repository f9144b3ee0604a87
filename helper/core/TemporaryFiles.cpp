#include "TemporaryFiles.h"

#include "FileCopy.h"
#include "Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

// The letters and digits that make a name unique.
const char *const Placeholder = "XXXXXXXX";
const char *const ListSuffix = ".files";
const char *const LockSuffix = ".lock";
// How long the start of a piece of work waits for a start of the other
// program that is removing what a stopped process left.
constexpr int LockWait = 10000;

std::unique_ptr<QLockFile> listLock(const QString &list)
{
    auto lock = std::make_unique<QLockFile>(list + QLatin1String(LockSuffix));
    // Only its holder's death makes it stale, however long the work runs.
    lock->setStaleLockTime(0);
    return lock;
}

// Removes the files a list names that are the program's own, then the list.
void removeListed(const QString &list)
{
    QFile file(list);
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonArray files = QJsonDocument::fromJson(file.readAll()).array();
        for (const QJsonValue &value : files) {
            const QFileInfo left(value.toString());
            if (left.isAbsolute() && TemporaryFiles::isTemporaryName(left.fileName())
                    && left.isFile() && !left.isSymLink()) {
                qCDebug(lcHelper) << "file left by a stopped process removed" << left.filePath();
                QFile::remove(left.filePath());
            }
        }
        file.close();
    }
    QFile::remove(list);
}

} // namespace

TemporaryFiles::TemporaryFiles(const QString &work)
    : m_work(work)
{
}

TemporaryFiles::~TemporaryFiles()
{
    // Every file made goes, whether the list held it or could not be held.
    for (const QString &path : std::as_const(m_files)) {
        const QFileInfo file(path);
        if (file.isFile() && !file.isSymLink())
            QFile::remove(path);
    }
    if (!m_lock)
        return;
    QFile::remove(listPath());
    m_lock.reset();
}

QString TemporaryFiles::listPath() const
{
    return QDir::current().absoluteFilePath(m_work + QLatin1String(ListSuffix));
}

bool TemporaryFiles::begin()
{
    const std::lock_guard<std::mutex> guard(m_mutex);
    if (m_lock)
        return true;
    auto lock = listLock(listPath());
    if (!lock->tryLock(LockWait)) {
        qCDebug(lcHelper) << "list of temporary files not held" << listPath() << lock->error();
        return false;
    }
    // What a stopped process of the same work left.
    removeListed(listPath());
    m_lock = std::move(lock);
    m_files.clear();
    return true;
}

QString TemporaryFiles::create(const QString &pattern, SystemError *error)
{
    const std::lock_guard<std::mutex> guard(m_mutex);
    Q_ASSERT(isTemporaryName(QFileInfo(pattern).fileName()));
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const int at = pattern.lastIndexOf(QLatin1String(Placeholder));
    SystemError failure;
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString unique;
        for (int i = 0; i < int(qstrlen(Placeholder)); ++i)
            unique += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
        const QString path = QFileInfo(QString(pattern).replace(at, unique.size(), unique))
                                     .absoluteFilePath();
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            continue;
        // Entered before it exists: a stop at any moment leaves no file that
        // the list does not name.
        m_files.append(path);
        if (m_lock) {
            QJsonArray files;
            for (const QString &file : std::as_const(m_files))
                files.append(file);
            if (!FileCopy::replaceWhole(listPath(), QJsonDocument(files).toJson()))
                qCDebug(lcHelper) << "list of temporary files not written" << listPath();
        }
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return path;
        failure = SystemError::of(file);
        // Not made here: not ours to remove.
        m_files.removeLast();
        // Taken meanwhile by another: another name.
        if (!QFileInfo::exists(path))
            break;
    }
    qCDebug(lcHelper) << "temporary file not made" << pattern << failure;
    if (error)
        *error = failure;
    return QString();
}

void TemporaryFiles::removeLeftovers()
{
    const QStringList lists = QDir().entryList({ QStringLiteral("*") + QLatin1String(ListSuffix) },
                                               QDir::Files | QDir::Hidden);
    static const QRegularExpression listName(QStringLiteral("^[a-z]+\\.files$"));
    for (const QString &name : lists) {
        if (!listName.match(name).hasMatch())
            continue;
        const QString list = QDir::current().absoluteFilePath(name);
        // Taken only from a process that is gone; one that runs keeps its files.
        auto lock = listLock(list);
        if (!lock->tryLock(0))
            continue;
        removeListed(list);
    }
}

bool TemporaryFiles::isTemporaryName(const QString &name)
{
    static const QRegularExpression pattern(
            QStringLiteral("(^|\\.)vestrano-[a-z]+-[A-Za-z0-9]{8}(\\.[A-Za-z0-9]+)?$"));
    return pattern.match(name).hasMatch();
}
