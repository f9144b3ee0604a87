#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// The backup archive: the user list of an installation and the whole contents
// of every user's database, each with its SHA-1, in Qt's data stream encoding
// (version 12, big-endian):
//
//   qint64       the number of bytes that follow
//   QStringList  keys, names, database paths, checksums (40 hex digits or "?")
//   per entry    qint64 size, QByteArray contents (null when unreadable)
//   seal         (second version only) the tag "VBACKUP2" and the SHA-256 of
//                the length field, the lists and the size and length fields
//                of every record
//
// There is no magic number at the start: the leading length is the only
// structural test, so the reader checks every count and length against the
// bytes that are really there. The checksums of the first version cover the
// databases' bytes alone: a changed name, key, path or size field goes
// unnoticed there, and so do names or databases swapped between users. The
// seal of the second version covers everything else; it follows the
// records, where a reader of the first version never looks. The whole file
// and each database must fit 31 bits.
class BackupArchive
{
public:
    // The versions of the format: the first without a seal, the second, which
    // this program writes, with it.
    enum class Version { First = 1, Sealed = 2 };

    // One user of the archive.
    struct Entry
    {
        QString key;
        // Null when the user has no name setting.
        QString name;
        // The database path as the settings held it; shown, never used.
        QString path;
        // 40 lower-case hexadecimal digits, or "?" for a database that could
        // not be read.
        QString checksum;
        // The size the file system reported on export; ignored on reading.
        qint64 size = 0;
        // The database file; null when it could not be read. Read only
        // with Scope::Records.
        QByteArray contents;
        // Where the record's bytes begin in the archive and how many there
        // are (-1 for a null record). Read with Scope::Layout and Records.
        qint64 offset = -1;
        qint64 length = -1;
    };

    // What a reading found.
    enum class Status {
        Read,
        // The file cannot be opened.
        Unopenable,
        // Too short to hold the length field.
        BadHeader,
        // The length field does not match the file, or the file is too large.
        BadSize,
        // Lists or records do not fit together or overrun the file.
        Damaged,
        // The seal does not match the lists and records: something in them
        // has changed since the archive was written.
        BadSeal,
    };

    // How much of the archive a reading takes: the lists only; the lists and
    // where each record lies, its bytes passed over; everything.
    enum class Scope { Lists, Layout, Records };

    // The largest archive, and so the largest database, the format can carry.
    static constexpr qint64 MaximumSize = 0x7fffffff;
    // The bytes of the seal: its tag and a SHA-256.
    static constexpr qint64 SealSize = 8 + 32;

    // The checksum of a database that could not be read.
    static QString unreadableChecksum() { return QStringLiteral("?"); }
    // The SHA-1 of the bytes as 40 lower-case hexadecimal digits.
    static QString checksum(const QByteArray &bytes);
    // The SHA-1 of the file, read 2048 bytes at a time, or "?" when it cannot
    // be read.
    static QByteArray fileChecksum(const QString &path);

    // The length of the archive file that holds the entries.
    static qint64 encodedSize(const QList<Entry> &entries, Version version = Version::Sealed);
    // The length of the length field and the four lists of the entries.
    static qint64 headerSize(const QList<Entry> &entries);
    // Writes the archive to the device; false when it would exceed the
    // format's limit (nothing is written then) or a write failed.
    static bool write(QIODevice *device, const QList<Entry> &entries,
                      Version version = Version::Sealed);
    // The archive's bytes; empty when it would exceed the format's limit.
    static QByteArray toBytes(const QList<Entry> &entries, Version version = Version::Sealed);

    // Pieces for a writer that streams the records before it knows the
    // checksums: it leaves headerSize() bytes, writes each record start
    // (keeping its bytes) and contents, then the seal, and at last goes back
    // to the start to write the header.
    //
    // The length field for an archive of the given size and the lists.
    static QByteArray header(const QList<Entry> &entries, qint64 archiveSize);
    // A record's size field and the length of the contents that follow
    // (-1 for a null byte array: a database that was not read).
    static QByteArray recordStart(qint64 size, qint64 length);
    // The seal over the header and the record starts, in order.
    static QByteArray seal(const QByteArray &header, const QByteArray &recordStarts);

    // Reads the archive from the device's start. The header and size tests
    // look at the device's size and first 8 bytes only, so a file that is not
    // an archive is never read whole. With Lists and Layout each record's
    // size and length are read and its bytes skipped (Layout tells where
    // they lie); with Records they are read. An archive of the second
    // version is read only when its seal matches; `version`, when given, is
    // told which version was read.
    static Status read(QIODevice *device, Scope scope, QList<Entry> *entries,
                       Version *version = nullptr);
    // Reads the archive from bytes.
    static Status read(const QByteArray &bytes, Scope scope, QList<Entry> *entries,
                       Version *version = nullptr);
    // Reads the archive file.
    static Status readFile(const QString &path, Scope scope, QList<Entry> *entries,
                           Version *version = nullptr);

    // The warning for a failed reading ("Problem z odczytem archiwum. ...");
    // empty for Read and Unopenable, which the callers word themselves.
    static QString message(Status status);
    // What the version's archives cannot detect, for the user; empty for
    // the second version.
    static QString limitation(Version version);
};
