#include "BackupArchive.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QStringList>
#include <QtEndian>

#include <array>

namespace {

constexpr QDataStream::Version StreamVersion = QDataStream::Qt_4_8;
constexpr quint32 NullLength = 0xffffffff;
constexpr int ChecksumBlock = 2048;

// Bytes a string takes in the stream: its length field and UTF-16 units.
qint64 encodedSize(const QString &text)
{
    return 4 + (text.isNull() ? 0 : 2 * qint64(text.size()));
}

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
    if (stream.status() != QDataStream::Ok || count > stream.device()->bytesAvailable() / 4)
        return false;
    list->reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        // Qt's string reader grows its buffer a megabyte at a time up to
        // whatever length it finds; a length past the end fails here first.
        char length[4];
        if (stream.device()->peek(length, 4) != 4)
            return false;
        const quint32 bytes = qFromBigEndian<quint32>(length);
        if (bytes != NullLength && bytes > stream.device()->bytesAvailable() - 4)
            return false;
        QString text;
        stream >> text;
        if (stream.status() != QDataStream::Ok)
            return false;
        list->append(text);
    }
    return true;
}

// Reads one database record, its bytes only with Records; false when it is
// incomplete.
bool readRecord(QDataStream &stream, BackupArchive::Scope scope, BackupArchive::Entry *entry)
{
    quint32 length = 0;
    stream >> entry->size >> length;
    if (stream.status() != QDataStream::Ok)
        return false;
    QIODevice *device = stream.device();
    entry->offset = device->pos();
    if (length == NullLength) {
        entry->contents = QByteArray();
        entry->length = -1;
        return true;
    }
    if (length > device->bytesAvailable())
        return false;
    entry->length = length;
    if (scope == BackupArchive::Scope::Layout)
        return device->seek(entry->offset + length);
    // A record of no bytes is present and empty, not null.
    entry->contents = QByteArray(qsizetype(length), Qt::Uninitialized);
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
        if (read < 0)
            return unreadableChecksum().toLatin1();
        if (read == 0)
            break;
        hash.addData(QByteArrayView(block.data(), read));
    }
    return hash.result().toHex();
}

qint64 BackupArchive::encodedSize(const QList<Entry> &entries)
{
    qint64 size = headerSize(entries);
    for (const Entry &entry : entries)
        size += 8 + 4 + (entry.contents.isNull() ? 0 : entry.contents.size());
    return size;
}

qint64 BackupArchive::headerSize(const QList<Entry> &entries)
{
    qint64 size = 8 + 4 * 4;
    for (const Entry &entry : entries) {
        size += ::encodedSize(entry.key) + ::encodedSize(entry.name)
                + ::encodedSize(entry.path) + ::encodedSize(entry.checksum);
    }
    return size;
}

bool BackupArchive::write(QIODevice *device, const QList<Entry> &entries)
{
    const qint64 size = encodedSize(entries);
    if (size > MaximumSize || !writeHeader(device, entries, size))
        return false;
    QDataStream stream(device);
    stream.setVersion(StreamVersion);
    for (const Entry &entry : entries)
        stream << entry.size << entry.contents;
    return stream.status() == QDataStream::Ok;
}

bool BackupArchive::writeHeader(QIODevice *device, const QList<Entry> &entries,
                                qint64 archiveSize)
{
    QDataStream stream(device);
    stream.setVersion(StreamVersion);
    stream << qint64(archiveSize - 8);
    writeList(stream, entries, &Entry::key);
    writeList(stream, entries, &Entry::name);
    writeList(stream, entries, &Entry::path);
    writeList(stream, entries, &Entry::checksum);
    return stream.status() == QDataStream::Ok;
}

bool BackupArchive::writeRecordStart(QIODevice *device, qint64 size, quint32 length)
{
    QDataStream stream(device);
    stream.setVersion(StreamVersion);
    stream << size << length;
    return stream.status() == QDataStream::Ok;
}

bool BackupArchive::writeUnreadRecord(QIODevice *device, qint64 size)
{
    return writeRecordStart(device, size, NullLength);
}

QByteArray BackupArchive::toBytes(const QList<Entry> &entries)
{
    const qint64 size = encodedSize(entries);
    if (size > MaximumSize)
        return QByteArray();
    QByteArray bytes;
    bytes.reserve(qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(&buffer, entries);
    return bytes;
}

BackupArchive::Status BackupArchive::read(QIODevice *device, Scope scope, QList<Entry> *entries)
{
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
    if (size > MaximumSize || length != size - 8)
        return Status::BadSize;
    // Nothing after the length field: an archive without users.
    if (length == 0)
        return Status::Read;

    std::array<QStringList, 4> lists;
    for (QStringList &list : lists) {
        if (!readList(stream, &list))
            return Status::Damaged;
    }
    const QStringList &keys = lists[0];
    for (const QStringList &list : lists) {
        if (list.size() != keys.size())
            return Status::Damaged;
    }

    QList<Entry> read;
    read.reserve(keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        Entry entry;
        entry.key = keys.at(i);
        entry.name = lists[1].at(i);
        entry.path = lists[2].at(i);
        entry.checksum = lists[3].at(i);
        if (scope != Scope::Lists && !readRecord(stream, scope, &entry))
            return Status::Damaged;
        read.append(entry);
    }
    if (scope != Scope::Lists && !device->atEnd())
        return Status::Damaged;
    *entries = read;
    return Status::Read;
}

BackupArchive::Status BackupArchive::read(const QByteArray &bytes, Scope scope,
                                          QList<Entry> *entries)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(&buffer, scope, entries);
}

BackupArchive::Status BackupArchive::readFile(const QString &path, Scope scope,
                                              QList<Entry> *entries)
{
    entries->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Status::Unopenable;
    return read(&file, scope, entries);
}

QString BackupArchive::message(Status status)
{
    switch (status) {
    case Status::BadHeader:
        return QStringLiteral("Problem z odczytem archiwum. Błędny nagłówek.");
    case Status::BadSize:
        return QStringLiteral("Problem z odczytem archiwum. Niepoprawny rozmiar pliku. "
                              "Być może plik został uszkodzony.");
    case Status::Damaged:
        return QStringLiteral("Problem z odczytem archiwum. Archiwum jest uszkodzone.");
    case Status::Read:
    case Status::Unopenable:
        break;
    }
    return QString();
}
