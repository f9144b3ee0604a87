/*
 * Copies and writes files so that a half-made target does not stay behind. The methods that make a
 * new file create it first, move the bytes in blocks, then either finish it or close and remove it
 * through one shared failure path. On Linux some of them let the kernel copy first and go on with
 * plain reads and writes from where it stopped. Replacing a file takes another path: a temporary
 * file, a sync, a rename and a read back. The results tell failed reading from failed writing.
 */
#include "FileCopy.h"

#include "Logging.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <atomic>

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

#ifdef VESTRANO_TEST_SEAMS
std::atomic<FileCopy::ReplaceStageHook> replaceStageHook{ nullptr };
#endif

// replaceWhole() calls this between its steps, so a test can step in at each stage. The pointer is
// loaded once: clearing the hook meanwhile cannot lead to a null call.
void reached(FileCopy::ReplaceStage stage, const QString &path)
{
#ifdef VESTRANO_TEST_SEAMS
    if (const FileCopy::ReplaceStageHook hook = replaceStageHook.load())
        hook(stage, path);
#else
    Q_UNUSED(stage)
    Q_UNUSED(path)
#endif
}

// The way out for a write that fails after createNew() succeeded. The target was made here, as
// NewOnly refuses an existing file, so removing it destroys nothing older. Callers build the error
// before the call, so the close and the removal cannot overwrite it.
FileCopy::Result abandonedWrite(QFile *target, const SystemError &error, bool readFailed)
{
    FileCopy::Result result;
    result.error = error;
    result.readFailed = readFailed;
    qCDebug(lcHelper) << "file not written" << target->fileName() << error;
    target->close();
    target->remove();
    return result;
}

// Syncs the file whose bytes are all written and closes it: the result of a
// write, or its failure.
FileCopy::Result syncedWrite(QFile *file, qint64 bytes, const QByteArray &checksum)
{
    // The sync needs the open handle, so it comes before the close; the result counts as written
    // only once it has succeeded.
    if (!FileCopy::sync(*file))
        return abandonedWrite(file, SystemError::of(*file), false);
    file->close();
    FileCopy::Result result;
    result.written = true;
    result.bytes = bytes;
    result.checksum = checksum;
    return result;
}

// Creates the file, which must not exist, with the owner's permissions only;
// false with the failure told when it cannot be.
bool createNew(QFile *file, FileCopy::Result *failure)
{
    // NewOnly makes the open fail on an existing file. Callers then return at once, without
    // abandonedWrite(), which would remove that file.
    if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return true;
    failure->error = SystemError::of(*file);
    qCDebug(lcHelper) << "file not created" << file->fileName() << failure->error;
    return false;
}

} // namespace

// A negative length reads until the source ends; otherwise exactly that many bytes must come. The
// bytes are hashed as they pass, so the target need not be read again for its checksum.
FileCopy::Result FileCopy::write(QIODevice *source, qint64 length, const QString &target,
                                 const Progress &progress)
{
    QFile file(target);
    Result failure;
    if (!createNew(&file, &failure))
        return failure;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QByteArray block(qsizetype(BlockSize), Qt::Uninitialized);
    qint64 written = 0;
    qint64 synced = 0;
    while (length < 0 || written < length) {
        // A length of two and a half blocks asks for one block, one block and then half a block:
        // nothing beyond the length is taken from the source.
        const qint64 wanted = length < 0 ? BlockSize : qMin(BlockSize, length - written);
        const qint64 read = source->read(block.data(), wanted);
        if (read < 0)
            return abandonedWrite(&file, SystemError::of(*source), true);
        if (read == 0) {
            // The end of the source is the normal finish when the length is open, and a failure
            // while bytes are still owed.
            if (length < 0)
                break;
            return abandonedWrite(&file, SystemError(0, QStringLiteral("unexpected end")), true);
        }
        hash.addData(QByteArrayView(block.constData(), read));
        if (!writeAll(file, block.constData(), read))
            return abandonedWrite(&file, SystemError::of(file), false);
        written += read;
        // Starting the write-out early leaves less for the final sync to wait for. With full
        // blocks this happens after block 8, 16 and so on; syncedWrite() takes care of the rest.
        if (written - synced >= SyncAhead) {
            startSync(file, synced, written - synced);
            synced = written;
        }
        if (progress)
            progress(read);
    }
    return syncedWrite(&file, written, hash.result().toHex());
}

bool FileCopy::writeAll(QIODevice &device, const char *data, qint64 size)
{
    // A device may take fewer bytes than offered: if it takes 6 of 10, the next round offers the
    // remaining 4. Zero counts as a failure, since the loop might otherwise never end.
    while (size > 0) {
        const qint64 written = device.write(data, size);
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool FileCopy::writeAll(QIODevice &device, const QByteArray &bytes)
{
    return writeAll(device, bytes.constData(), bytes.size());
}

FileCopy::Result FileCopy::copy(const QString &source, const QString &target, const Progress &progress)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        Result result;
        result.error = SystemError::of(file);
        result.readFailed = true;
        qCDebug(lcHelper) << "file not read" << source << result.error;
        return result;
    }
    return write(&file, -1, target, progress);
}

FileCopy::Result FileCopy::copyRange(QFileDevice &source, qint64 offset, qint64 length,
                                     const QString &target)
{
    QFile file(target);
    Result failure;
    if (!createNew(&file, &failure))
        return failure;
    bool readFailed = false;
    if (!appendRange(source, offset, length, file, Progress(), &readFailed)) {
        return abandonedWrite(&file, readFailed ? SystemError(0, QStringLiteral("unexpected end")) : SystemError::of(file),
                              readFailed);
    }
    // No checksum is given: on Linux the bytes may not pass through this process, so there is
    // nothing to hash on the way.
    return syncedWrite(&file, length, QByteArray());
}

// An empty result means the seek or a read failed, or the source ended before the range did. A
// length of 0 gives the hash of no bytes, which is not empty.
QByteArray FileCopy::checksumRange(QFileDevice &source, qint64 offset, qint64 length,
                                   const Progress &progress)
{
    if (!source.seek(offset))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QByteArray block(qsizetype(BlockSize), Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const qint64 read = source.read(block.data(), qMin(BlockSize, length - done));
        if (read <= 0)
            return QByteArray();
        hash.addData(QByteArrayView(block.constData(), read));
        done += read;
        if (progress)
            progress(read);
    }
    return hash.result().toHex();
}

// Promises less than copy(): the bytes are handed to the system but not synced to the disk, and
// the result carries no checksum.
FileCopy::Result FileCopy::duplicate(QFileDevice &source, const QString &target)
{
    QFile file(target);
    Result failure;
    if (!createNew(&file, &failure))
        return failure;
    const qint64 length = source.size();
    qint64 copied = 0;
#ifdef Q_OS_LINUX
    // The system copies inside the page cache, without the bytes passing
    // through this process.
    loff_t from = 0;
    while (copied < length) {
        // The call advances "from" and leaves the source's own position alone, while the null
        // makes it use and advance the target's. The fallback below therefore seeks in both files
        // first.
        const ssize_t done = ::copy_file_range(source.handle(), &from, file.handle(), nullptr,
                                               size_t(qMin<qint64>(length - copied, 1 << 30)), 0);
        if (done <= 0)
            break;
        copied += done;
    }
#endif
    if (copied < length) {
        // Where the system cannot copy by itself, from wherever it stopped.
        if (!source.seek(copied) || !file.seek(copied))
            return abandonedWrite(&file, SystemError::of(source), true);
        QByteArray block(qsizetype(BlockSize), Qt::Uninitialized);
        while (copied < length) {
            const qint64 read = source.read(block.data(), qMin(BlockSize, length - copied));
            if (read <= 0)
                return abandonedWrite(&file, SystemError::of(source), true);
            if (!writeAll(file, block.constData(), read))
                return abandonedWrite(&file, SystemError::of(file), false);
            copied += read;
        }
    }
    if (!file.flush())
        return abandonedWrite(&file, SystemError::of(file), false);
    file.close();
    Result result;
    result.written = true;
    result.bytes = copied;
    return result;
}

bool FileCopy::append(QFileDevice &source, qint64 length, QFileDevice &target,
                      const Progress &progress, bool *readFailed)
{
    return appendRange(source, 0, length, target, progress, readFailed);
}

// Writes from the target's current position. After a failure the bytes already appended stay
// there, and the caller has to deal with them; copyRange() removes the whole file.
bool FileCopy::appendRange(QFileDevice &source, qint64 offset, qint64 length, QFileDevice &target,
                           const Progress &progress, bool *readFailed)
{
    if (readFailed)
        *readFailed = false;
    const qint64 start = target.pos();
    qint64 copied = 0;
#ifdef Q_OS_LINUX
    // Inside the page cache, a few blocks at a time to tell the progress.
    loff_t from = offset;
    loff_t to = start;
    while (copied < length) {
        const ssize_t done = ::copy_file_range(source.handle(), &from, target.handle(), &to,
                                               size_t(qMin(length - copied, 8 * BlockSize)), 0);
        if (done <= 0)
            break;
        copied += done;
        if (progress)
            progress(done);
    }
    // Given explicit offsets, copy_file_range() does not move the target's own position, so it is
    // set here: a start of 100 with 50 bytes copied gives 150. The fallback and the caller's next
    // write go on from there.
    if (!target.seek(start + copied))
        return false;
#endif
    if (copied == length)
        return true;
    // Where the system cannot copy by itself, from wherever it stopped: the
    // failure, if any, is told apart here.
    QByteArray block(qsizetype(BlockSize), Qt::Uninitialized);
    while (copied < length) {
        const qint64 read = source.seek(offset + copied)
                ? source.read(block.data(), qMin(BlockSize, length - copied))
                : -1;
        // A failed seek and a source that ends too early both count as failed reading.
        if (read <= 0) {
            if (readFailed)
                *readFailed = true;
            return false;
        }
        if (!writeAll(target, block.constData(), read))
            return false;
        copied += read;
        if (progress)
            progress(read);
    }
    return true;
}

// Has the same form as the checksum of write(), SHA-1 in hex, so the two can be compared.
// DatabaseFile::copy() takes an empty one as a failed copy.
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
    // Only starts the write-out and does not wait for it, so nothing is durable until sync() has
    // succeeded.
    sync_file_range(file.handle(), offset, length, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(file)
    Q_UNUSED(offset)
    Q_UNUSED(length)
#endif
}

bool FileCopy::replaceWhole(const QString &path, const QByteArray &bytes, SystemError *error)
{
    // The bytes go to a temporary file that takes the path's place at the commit. A failure before
    // that leaves the old file as it was.
    QSaveFile file(path);
    // Unbuffered, a write that fails returns its failure at once; a buffered
    // one would fail only at the commit, which a full disk lets through as a
    // file of fewer bytes.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (written) {
        reached(ReplaceStage::Opened, path);
        written = writeAll(file, bytes);
    }
    if (written) {
        reached(ReplaceStage::Written, path);
        // The commit syncs as well; synced here, the rename is all it does.
        written = sync(file);
    }
    if (written) {
        reached(ReplaceStage::Synced, path);
        written = file.commit();
    }
    if (!written) {
        const SystemError failure = SystemError::of(file);
        qCDebug(lcHelper) << "file not written" << path << failure;
        if (error)
            *error = failure;
        return false;
    }
    reached(ReplaceStage::Renamed, path);
    // The rename changes the folder's entry, which syncing the file itself does not cover.
    syncFolder(QFileInfo(path).absolutePath());
    QFile read(path);
    // A false from here on no longer means that the old contents are still there: the rename has
    // already happened.
    if (!read.open(QIODevice::ReadOnly) || read.readAll() != bytes) {
        const SystemError failure = SystemError::of(read);
        qCDebug(lcHelper) << "file written differs" << path << failure;
        if (error)
            *error = failure;
        return false;
    }
    return true;
}

#ifdef VESTRANO_TEST_SEAMS
void FileCopy::setReplaceStageHook(ReplaceStageHook hook)
{
    replaceStageHook.store(hook);
}
#endif

bool FileCopy::sync(QFileDevice &file)
{
    // Qt's own buffer goes to the system first; otherwise the bytes still in it would miss the
    // sync to the disk.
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
    // Opening read-only is enough to sync a folder; O_DIRECTORY refuses a path that names
    // something else.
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
