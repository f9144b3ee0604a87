#pragma once

#include "helper_global.h"

#include "SystemError.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QFileDevice;
class QIODevice;

// Writes files that must survive a stop of the process or of the machine, as
// the import of a backup archive does: large sequential writes, the SHA-1 of
// the bytes taken on the way, the owner's permissions only (as the main
// program gives its databases) and one sync to the disk at the end.
class HELPER_EXPORT FileCopy
{
public:
    // What a write did.
    struct Result
    {
        // True when every byte is written and synced.
        bool written = false;
        // The SHA-1 of the bytes read, as 40 lower-case hexadecimal digits.
        QByteArray checksum;
        // The bytes written.
        qint64 bytes = 0;
        // The cause of the failure, taken where it failed; none when written.
        SystemError error;
        // True when the failure was the source's: it ended early or could
        // not be read.
        bool readFailed = false;
    };
    // Told the bytes just written; may be called from the writing thread.
    using Progress = std::function<void(qint64 bytes)>;

    // The size of one read and one write.
    static constexpr qint64 BlockSize = 1024 * 1024;

    // Writes the given number of bytes read from the source at its position
    // (all up to its end when negative) to a new file at the target, which
    // must not exist. A target that is not complete is removed again.
    static Result write(QIODevice *source, qint64 length, const QString &target,
                        const Progress &progress = Progress());
    // Copies the given number of bytes of the open source from the offset
    // to a new file at the target, which must not exist, inside the page
    // cache (as append() does) and syncs it; neither hashed nor told. A
    // target that is not complete is removed again.
    static Result copyRange(QFileDevice &source, qint64 offset, qint64 length,
                            const QString &target);
    // The SHA-1 of the given number of bytes of the open source from the
    // offset, as the results give it, telling the progress the bytes read;
    // empty when they cannot all be read.
    static QByteArray checksumRange(QFileDevice &source, qint64 offset, qint64 length,
                                    const Progress &progress = Progress());
    // Copies the file (a resource too) to a new file at the target, telling
    // the progress the bytes written.
    static Result copy(const QString &source, const QString &target, const Progress &progress = Progress());
    // Copies the bytes of the open source from its start to its end into a
    // new file at the target as fast as the system can, neither hashed nor
    // synced: a temporary copy. The copy is the owner's alone; one that is
    // not whole is removed again.
    static Result duplicate(QFileDevice &source, const QString &target);
    // Appends the given number of bytes of the source, from its start, to
    // the open target at its position, as fast as the system can, telling
    // the progress the bytes appended; false when they could not all be
    // read or written, with `readFailed` (when given) telling which.
    static bool append(QFileDevice &source, qint64 length, QFileDevice &target,
                       const Progress &progress = Progress(), bool *readFailed = nullptr);
    // The same for the bytes of the source from the offset on.
    static bool appendRange(QFileDevice &source, qint64 offset, qint64 length,
                            QFileDevice &target, const Progress &progress = Progress(),
                            bool *readFailed = nullptr);
    // Replaces the file at the path with the bytes whole or not at all: they
    // are written to a passing file beside it without a buffer (so that
    // every failed write is seen), synced, renamed over the path, the folder
    // synced, and the file read back. False (with the system's text in
    // `error`, when given) when any of it fails; the former file is then as
    // it was, unless the bytes read back differ.
    static bool replaceWhole(const QString &path, const QByteArray &bytes,
                             SystemError *error = nullptr);
    // The moments of replaceWhole() at which a stop of the process leaves
    // the disk in a different state: the passing file made, its bytes
    // written, synced, and renamed over the path.
    enum class ReplaceStage { Opened, Written, Synced, Renamed };
    // Told each moment of every replaceWhole() with the path it replaces.
    using ReplaceStageHook = void (*)(ReplaceStage stage, const QString &path);
    // Sets the hook (none by default): the kill trials of the tests stop
    // their process at each moment in turn. The program never sets one.
    static void setReplaceStageHook(ReplaceStageHook hook);

    // Writes all the bytes to the device; false when it fails. A write the
    // system cuts short (at a limit of the file's size, on a disk that has
    // just filled) goes on with the rest, so that the failure is the
    // system's own and the device's error tells its cause, never "Unknown
    // error".
    static bool writeAll(QIODevice &device, const char *data, qint64 size);
    static bool writeAll(QIODevice &device, const QByteArray &bytes);

    // The SHA-1 of the file (a resource too) as the results give it; empty
    // when it cannot be read.
    static QByteArray checksum(const QString &path);

    // Asks the system to start writing the range to the disk without
    // waiting, so that the final sync has little left to do.
    static void startSync(QFileDevice &file, qint64 offset, qint64 length);
    // Syncs the open file's data to the disk; false on a failure.
    static bool sync(QFileDevice &file);
    // Syncs a folder's entries (files created, renamed or removed in it) to
    // the disk; true where the system has no such sync.
    static bool syncFolder(const QString &path);
};
