#include "FileCopy.h"

#include "Logging.h"

#include <QCryptographicHash>
#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#endif

namespace {

// Written bytes are handed to the disk in pieces of this size while the
// writing goes on.
constexpr qint64 SyncAhead = 8 * FileCopy::BlockSize;

FileCopy::Result abandonedWrite(QFile *target, const QString &error, bool readFailed)
{
    FileCopy::Result result;
    result.error = error;
    result.readFailed = readFailed;
    qCDebug(lcHelper) << "file not written" << target->fileName() << error;
    target->close();
    target->remove();
    return result;
}

} // namespace

FileCopy::Result FileCopy::write(QIODevice *source, qint64 length, const QString &target,
                                 const Progress &progress, bool durable)
{
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        Result result;
        result.error = file.errorString();
        qCDebug(lcHelper) << "file not created" << target << result.error;
        return result;
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QByteArray block(qsizetype(BlockSize), Qt::Uninitialized);
    qint64 written = 0;
    qint64 synced = 0;
    while (length < 0 || written < length) {
        const qint64 wanted = length < 0 ? BlockSize : qMin(BlockSize, length - written);
        const qint64 read = source->read(block.data(), wanted);
        if (read < 0)
            return abandonedWrite(&file, source->errorString(), true);
        if (read == 0) {
            if (length < 0)
                break;
            return abandonedWrite(&file, QStringLiteral("unexpected end"), true);
        }
        hash.addData(QByteArrayView(block.constData(), read));
        if (file.write(block.constData(), read) != read)
            return abandonedWrite(&file, file.errorString(), false);
        written += read;
        if (durable && written - synced >= SyncAhead) {
            startSync(file, synced, written - synced);
            synced = written;
        }
        if (progress)
            progress(read);
    }
    if (durable ? !sync(file) : !file.flush())
        return abandonedWrite(&file, file.errorString(), false);
    file.close();
    Result result;
    result.written = true;
    result.bytes = written;
    result.checksum = hash.result().toHex();
    return result;
}

FileCopy::Result FileCopy::copy(const QString &source, const QString &target)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        Result result;
        result.error = file.errorString();
        result.readFailed = true;
        qCDebug(lcHelper) << "file not read" << source << result.error;
        return result;
    }
    return write(&file, -1, target);
}

QByteArray FileCopy::checksum(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result().toHex();
}

void FileCopy::startSync(QFileDevice &file, qint64 offset, qint64 length)
{
#ifdef Q_OS_LINUX
    sync_file_range(file.handle(), offset, length, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(file)
    Q_UNUSED(offset)
    Q_UNUSED(length)
#endif
}

bool FileCopy::sync(QFileDevice &file)
{
    if (!file.flush())
        return false;
#if defined(Q_OS_UNIX)
    return ::fsync(file.handle()) == 0;
#elif defined(Q_OS_WIN)
    return ::_commit(file.handle()) == 0;
#else
    return true;
#endif
}

bool FileCopy::syncFolder(const QString &path)
{
#ifdef Q_OS_UNIX
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (folder < 0)
        return false;
    const bool synced = ::fsync(folder) == 0;
    ::close(folder);
    return synced;
#else
    // Windows writes a folder's entries through its own journal.
    Q_UNUSED(path)
    return true;
#endif
}
