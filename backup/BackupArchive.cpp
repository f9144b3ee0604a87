/*
 * Encodes and decodes the archive: a length field, four parallel string lists, one record per
 * entry and, in the sealed version, a closing tag and hash. Because the length field comes first,
 * writing works out the total size before it sends anything, then sends header, records and seal
 * in one pass while it gathers the record starts for the seal. Reading follows the same order: the
 * lists fix how many records to expect, each record start tells where the next one begins, and the
 * bytes left over decide the version. A change to the order of fields must be made on both sides
 * and in the size calculation.
 */
#include "BackupArchive.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QStringList>
#include <QtEndian>

#include <array>

namespace {

// Pinned so that the encoding does not follow the Qt the program is built with. header() and
// read() must use the same value.
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_4_8;
// The length Qt's stream gives a null string or byte array; an empty one has length 0, so the two
// stay distinct in the archive.
constexpr quint32 NullLength = 0xffffffff;
constexpr int ChecksumBlock = 2048;

// Bytes a string takes in the stream: its length field and UTF-16 units.
qint64 encodedSize(const QString &text)
{
    // "abc" takes 4 + 6 = 10 bytes; a null and an empty string both take 4.
    return 4 + (text.isNull() ? 0 : 2 * qint64(text.size()));
}

// Writes one field of all entries in the form of a QStringList, the count and then the strings,
// without building the list first.
QDataStream &writeList(QDataStream &stream, const QList<BackupArchive::Entry> &entries,
                       QString BackupArchive::Entry::*field)
{
    stream << quint32(entries.size());
    for (const BackupArchive::Entry &entry : entries)
        stream << entry.*field;
    return stream;
}

// Reads a string list. Qt's own list reader reserves room for whatever count
// it finds, so the count is first weighed against the bytes left: every
// string takes at least its 4-byte length.
bool readList(QDataStream &stream, QStringList *list)
{
    quint32 count = 0;
    stream >> count;
    // With 10 bytes left after the count, for example, at most 10 / 4 = 2 strings are believed.
    if (stream.status() != QDataStream::Ok || count > stream.device()->bytesAvailable() / 4)
        return false;
    list->reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        // Qt's string reader grows its buffer a megabyte at a time up to
        // whatever length it finds; a length past the end fails here first.
        char length[4];
        // Peeking leaves the position alone, so the string reader below still finds the length
        // field.
        if (stream.device()->peek(length, 4) != 4)
            return false;
        const quint32 bytes = qFromBigEndian<quint32>(length);
        // The length field is only peeked at and still counts as available, hence the 4 taken off.
        // A null string passes, since no bytes follow its length.
        if (bytes != NullLength && bytes > stream.device()->bytesAvailable() - 4)
            return false;
        QString text;
        stream >> text;
        // An odd number of bytes gets past the length test; Qt marks the stream as corrupt for it,
        // because UTF-16 units take two bytes each.
        if (stream.status() != QDataStream::Ok)
            return false;
        list->append(text);
    }
    return true;
}

// The tag that opens the seal of the second version.
const char SealTag[] = "VBACKUP2";
// Leaves out the literal's terminating zero, which is not part of the format.
constexpr qint64 SealTagSize = 8;
constexpr qint64 RecordStartSize = 8 + 4;

// Reads one database record's start and, with Records, its bytes; false when
// it is incomplete. The start's bytes are appended for the seal.
bool readRecord(QDataStream &stream, BackupArchive::Scope scope, BackupArchive::Entry *entry,
                QByteArray *recordStarts)
{
    // The device is read directly beside the stream. That works because QDataStream holds no data
    // of its own, so both share one position.
    QIODevice *device = stream.device();
    const QByteArray start = device->read(RecordStartSize);
    if (start.size() != RecordStartSize)
        return false;
    // The raw bytes are kept, not the decoded numbers, so the seal is worked out over what the
    // file really holds.
    recordStarts->append(start);
    entry->size = qFromBigEndian<qint64>(start.constData());
    const quint32 length = qFromBigEndian<quint32>(start.constData() + 8);
    entry->offset = device->pos();
    if (length == NullLength) {
        entry->contents = QByteArray();
        entry->length = -1;
        return true;
    }
    // Tested before the seek and the allocation: a QFile may be moved past its end without an
    // error, and the length would otherwise decide how much memory is taken.
    if (length > device->bytesAvailable())
        return false;
    entry->length = length;
    if (scope != BackupArchive::Scope::Records)
        return device->seek(entry->offset + length);
    // A record of no bytes is present and empty, not null.
    entry->contents = QByteArray(qsizetype(length), Qt::Uninitialized);
    // The casts to int hold because read() refuses files above 31 bits and the length was found to
    // fit in the bytes left.
    return stream.readRawData(entry->contents.data(), int(length)) == int(length);
}

} // namespace

QString BackupArchive::checksum(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

QByteArray BackupArchive::fileChecksum(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadableChecksum().toLatin1();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    std::array<char, ChecksumBlock> block;
    for (;;) {
        const qint64 read = file.read(block.data(), qint64(block.size()));
        // An error halfway gives "?" too, never the hash of the part read so far.
        if (read < 0)
            return unreadableChecksum().toLatin1();
        // A file of no bytes ends here at once and gets the SHA-1 of empty input, not "?".
        if (read == 0)
            break;
        hash.addData(QByteArrayView(block.data(), read));
    }
    return hash.result().toHex();
}

qint64 BackupArchive::encodedSize(const QList<Entry> &entries, Version version)
{
    // For one entry with key "a", a null name, path "b", a 40-digit checksum and 100 bytes of
    // contents: the header takes 24 + 6 + 4 + 6 + 84 = 124, the record 12 + 100, the seal 40, in
    // all 276.
    qint64 size = headerSize(entries);
    for (const Entry &entry : entries)
        size += RecordStartSize + (entry.contents.isNull() ? 0 : entry.contents.size());
    return size + (version == Version::Sealed ? SealSize : 0);
}

qint64 BackupArchive::headerSize(const QList<Entry> &entries)
{
    // The length field and the counts of the four lists.
    qint64 size = 8 + 4 * 4;
    for (const Entry &entry : entries) {
        // The leading :: picks the helper for strings; inside the class the plain name would find
        // the member that takes entries.
        size += ::encodedSize(entry.key) + ::encodedSize(entry.name)
                + ::encodedSize(entry.path) + ::encodedSize(entry.checksum);
    }
    return size;
}

bool BackupArchive::write(QIODevice *device, const QList<Entry> &entries, Version version)
{
    const qint64 size = encodedSize(entries, version);
    if (size > MaximumSize)
        return false;
    // The size computed above goes into the length field before any record is written, so
    // encodedSize() must agree exactly with what follows, or read() answers BadSize.
    const QByteArray head = header(entries, size);
    QByteArray starts;
    if (device->write(head) != head.size())
        return false;
    for (const Entry &entry : entries) {
        // Null contents are marked by the length -1 and empty contents by 0, so an unreadable
        // database stays distinct from an empty one.
        const QByteArray start =
                recordStart(entry.size, entry.contents.isNull() ? -1 : entry.contents.size());
        starts += start;
        if (device->write(start) != start.size()
                || device->write(entry.contents) != entry.contents.size())
            return false;
    }
    if (version == Version::Sealed) {
        const QByteArray closing = seal(head, starts);
        if (device->write(closing) != closing.size())
            return false;
    }
    return true;
}

QByteArray BackupArchive::header(const QList<Entry> &entries, qint64 archiveSize)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    stream.setVersion(StreamVersion);
    // The field does not count itself: an archive of 276 bytes starts with 268.
    stream << qint64(archiveSize - 8);
    // read() tells the lists apart by this order alone.
    writeList(stream, entries, &Entry::key);
    writeList(stream, entries, &Entry::name);
    writeList(stream, entries, &Entry::path);
    writeList(stream, entries, &Entry::checksum);
    return bytes;
}

QByteArray BackupArchive::recordStart(qint64 size, qint64 length)
{
    QByteArray bytes(RecordStartSize, Qt::Uninitialized);
    qToBigEndian(size, bytes.data());
    // The quint32 type makes this write exactly four bytes, which together with the eight of the
    // size fill the uninitialized array. A length must therefore fit the format's limit before it
    // comes here.
    qToBigEndian(length < 0 ? NullLength : quint32(length), bytes.data() + 8);
    return bytes;
}

QByteArray BackupArchive::seal(const QByteArray &header, const QByteArray &recordStarts)
{
    // The databases' bytes are not hashed here; the checksum list inside the header stands for
    // them. So a seal can be made without holding any contents.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(header);
    hash.addData(recordStarts);
    return QByteArray(SealTag, SealTagSize) + hash.result();
}

QByteArray BackupArchive::toBytes(const QList<Entry> &entries, Version version)
{
    const qint64 size = encodedSize(entries, version);
    if (size > MaximumSize)
        return QByteArray();
    QByteArray bytes;
    bytes.reserve(qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(&buffer, entries, version);
    return bytes;
}

BackupArchive::Status BackupArchive::read(QIODevice *device, Scope scope, QList<Entry> *entries,
                                          Version *version)
{
    // The list stays empty on every failure: entries are gathered in a local list and handed over
    // only at the end.
    entries->clear();
    const qint64 size = device->size();
    if (size <= 7)
        return Status::BadHeader;
    QDataStream stream(device);
    stream.setVersion(StreamVersion);
    qint64 length = 0;
    stream >> length;
    if (stream.status() != QDataStream::Ok)
        return Status::BadHeader;
    // The size limit also keeps the counts and lengths read later within an int.
    if (size > MaximumSize || length != size - 8)
        return Status::BadSize;
    // Nothing after the length field: an archive of the first version
    // without users.
    if (length == 0) {
        if (version)
            *version = Version::First;
        return Status::Read;
    }

    // One list for each field, in the order header() writes them.
    std::array<QStringList, 4> lists;
    for (QStringList &list : lists) {
        if (!readList(stream, &list))
            return Status::Damaged;
    }
    const QStringList &keys = lists[0];
    // The loop below takes the same index from all four lists, so they must be equally long.
    for (const QStringList &list : lists) {
        if (list.size() != keys.size())
            return Status::Damaged;
    }
    // The seal covers the bytes from the start up to here, so the end of the lists is remembered.
    const qint64 headerEnd = device->pos();

    QList<Entry> read;
    read.reserve(keys.size());
    QByteArray recordStarts;
    for (int i = 0; i < keys.size(); ++i) {
        Entry entry;
        entry.key = keys.at(i);
        entry.name = lists[1].at(i);
        entry.path = lists[2].at(i);
        entry.checksum = lists[3].at(i);
        if (!readRecord(stream, scope, &entry, &recordStarts))
            return Status::Damaged;
        read.append(entry);
    }

    // The records end at the end of the file in the first version, before
    // the seal in the second.
    Version found = Version::First;
    // Skipped records have moved the position as well, so this holds for each scope. In an archive
    // of 276 bytes whose records end at 236, the 40 left are a seal.
    const qint64 left = size - device->pos();
    if (left == SealSize) {
        const QByteArray closing = device->read(SealSize);
        // The header is read again as raw bytes instead of being encoded anew, so the seal is
        // compared with the file's own bytes.
        if (!device->seek(0))
            return Status::Damaged;
        const QByteArray head = device->read(headerEnd);
        if (closing.size() != SealSize || head.size() != headerEnd)
            return Status::Damaged;
        if (closing != seal(head, recordStarts)) {
            // With the tag in place this is a seal that does not match; without it, the 40 bytes
            // are no seal at all.
            return closing.startsWith(QByteArray(SealTag, SealTagSize)) ? Status::BadSeal
                                                                         : Status::Damaged;
        }
        found = Version::Sealed;
    } else if (left != 0) {
        return Status::Damaged;
    }
    if (version)
        *version = found;
    *entries = read;
    return Status::Read;
}

BackupArchive::Status BackupArchive::read(const QByteArray &bytes, Scope scope,
                                          QList<Entry> *entries, Version *version)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(&buffer, scope, entries, version);
}

BackupArchive::Status BackupArchive::readFile(const QString &path, Scope scope,
                                              QList<Entry> *entries, Version *version)
{
    // Needed here as well, since a file that does not open never reaches the other reader.
    entries->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Status::Unopenable;
    return read(&file, scope, entries, version);
}

QString BackupArchive::message(Status status)
{
    // There is no default case, so a compiler that checks enum switches can point out a status
    // added without a message.
    switch (status) {
    case Status::BadHeader:
        return QStringLiteral("Problem z odczytem archiwum. Błędny nagłówek.");
    case Status::BadSize:
        return QStringLiteral("Problem z odczytem archiwum. Niepoprawny rozmiar pliku. "
                              "Być może plik został uszkodzony.");
    case Status::Damaged:
        return QStringLiteral("Problem z odczytem archiwum. Archiwum jest uszkodzone.");
    case Status::BadSeal:
        return QStringLiteral("Problem z odczytem archiwum. Lista użytkowników archiwum nie zgadza "
                              "się z jego sumą kontrolną. Być może plik został uszkodzony.");
    case Status::Read:
    case Status::Unopenable:
        break;
    }
    return QString();
}

QString BackupArchive::limitation(Version version)
{
    if (version == Version::Sealed)
        return QString();
    return QStringLiteral("Archiwum pochodzi z wcześniejszej wersji programu: jego sumy kontrolne "
                          "obejmują tylko bazy danych, więc zmiana nazwy użytkownika lub zamiana "
                          "nazw albo baz danych między użytkownikami nie zostałaby wykryta.");
}
