/*
 * Streams entries into a zip archive and keeps a record of each for the directory at the end. The
 * calls must run begin(), any number of write(), end(), repeated for each entry, and then
 * finish(). begin() writes a header with zeros for the checksum and sizes, write() adds them up
 * while the data passes, and end() goes back to fill them in. All bytes reach the device through
 * put(), and once m_failed is set, every later call returns false.
 */
#include "KestrionZipWriter_p.h"

#include <QIODevice>

#include <zlib.h>

namespace Kestrion {

namespace {

constexpr quint32 localSignature = 0x04034b50;
constexpr quint32 centralSignature = 0x02014b50;
constexpr quint32 endSignature = 0x06054b50;
// Version 2.0: deflate. Names are UTF-8 (general purpose flag bit 11).
constexpr quint16 zipVersion = 20;
constexpr quint16 utf8Names = 0x0800;
constexpr quint16 deflated = 8;
// 1980-01-01 00:00, the earliest time the format knows: the same bytes for the same content.
constexpr quint16 dosDate = (0 << 9) | (1 << 5) | 1;
constexpr int chunk = 64 * 1024;

void put16(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value & 0xff));
    bytes.append(char(value >> 8));
}

// Low half first, whatever the byte order of the machine: localSignature 0x04034b50 comes out as
// the bytes 50 4b 03 04.
void put32(QByteArray &bytes, quint32 value)
{
    put16(bytes, quint16(value & 0xffff));
    put16(bytes, quint16(value >> 16));
}

// Takes 30 bytes plus the name, whatever the other values are; end() relies on this to write the
// header a second time over the first.
QByteArray localHeader(quint16 method, quint32 crc, quint32 compressed, quint32 size, QByteArray const &name)
{
    QByteArray header;
    put32(header, localSignature);
    put16(header, zipVersion);
    put16(header, utf8Names);
    put16(header, method);
    put16(header, 0);
    put16(header, dosDate);
    put32(header, crc);
    put32(header, compressed);
    put32(header, size);
    put16(header, quint16(name.size()));
    put16(header, 0);
    header.append(name);
    return header;
}

} // namespace

struct ZipWriter::Deflater
{
    z_stream stream{};
    // True between deflateInit2() and deflateEnd(), while zlib holds memory for the stream.
    bool started = false;
};

ZipWriter::ZipWriter(QIODevice *device)
    : m_device(device)
    , m_deflater(std::make_unique<Deflater>())
{
}

ZipWriter::~ZipWriter()
{
    // An entry begun but not ended still holds zlib's memory.
    if (m_deflater->started)
        deflateEnd(&m_deflater->stream);
}

bool ZipWriter::put(QByteArray const &bytes)
{
    // A write the system cuts short (at a disk's end, at a file size limit) goes on with the rest,
    // so that the failure is the system's own and the device's error names its cause.
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (!m_failed && left > 0) {
        const qint64 written = m_device->write(data, left);
        // Writing 0 bytes counts as failure too, or the loop would not end; qMax keeps a result of
        // -1 from moving the pointer back.
        if (written <= 0)
            m_failed = true;
        data += qMax<qint64>(written, 0);
        left -= qMax<qint64>(written, 0);
    }
    return !m_failed;
}

bool ZipWriter::begin(QString const &name, bool const &stored)
{
    if (m_open || m_failed)
        return false;
    Entry entry;
    entry.name = name.toUtf8();
    entry.stored = stored;
    // Where the local header starts in the device; end() seeks to it and finish() records it in
    // the directory.
    entry.offset = quint32(m_device->pos());
    entry.crc = quint32(crc32(0, nullptr, 0));
    m_entries.append(entry);
    m_open = true;
    if (!stored) {
        m_deflater->stream = z_stream{};
        // The negative window size makes zlib write raw deflate data without its own header and
        // checksum, as a zip entry requires.
        if (deflateInit2(&m_deflater->stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8,
                         Z_DEFAULT_STRATEGY)
            != Z_OK) {
            m_failed = true;
            return false;
        }
        m_deflater->started = true;
    }
    // Sizes and checksum are written over once the data is known.
    return put(localHeader(stored ? 0 : deflated, 0, 0, 0, entry.name));
}

bool ZipWriter::deflate(char const *data, qsizetype size, bool const &last)
{
    z_stream &stream = m_deflater->stream;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    stream.avail_in = uInt(size);
    QByteArray out(chunk, Qt::Uninitialized);
    int result = Z_OK;
    do {
        stream.next_out = reinterpret_cast<Bytef *>(out.data());
        stream.avail_out = uInt(out.size());
        // The scope operator picks zlib's function over this method of the same name.
        result = ::deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
        if (result == Z_STREAM_ERROR) {
            m_failed = true;
            return false;
        }
        const qsizetype produced = out.size() - qsizetype(stream.avail_out);
        m_entries.last().compressedSize += quint32(produced);
        if (!put(out.left(produced)))
            return false;
    } while (stream.avail_out == 0 || (last && result != Z_STREAM_END));
    return true;
}

bool ZipWriter::write(QByteArray const &data)
{
    if (!m_open || m_failed)
        return false;
    Entry &entry = m_entries.last();
    // The checksum carries on from the previous call and covers the data before compression:
    // writes of 100 and 50 bytes give one checksum over 150 bytes.
    entry.crc = quint32(crc32(entry.crc, reinterpret_cast<Bytef const *>(data.constData()), uInt(data.size())));
    entry.size += quint32(data.size());
    if (entry.stored) {
        entry.compressedSize += quint32(data.size());
        return put(data);
    }
    return deflate(data.constData(), data.size(), false);
}

bool ZipWriter::end()
{
    if (!m_open || m_failed)
        return false;
    m_open = false;
    Entry &entry = m_entries.last();
    if (!entry.stored) {
        // The result is not looked at here, so that deflateEnd() frees the stream even after a
        // failure; m_failed is checked right after.
        deflate(nullptr, 0, true);
        deflateEnd(&m_deflater->stream);
        m_deflater->started = false;
    }
    if (m_failed)
        return false;
    // The end of the entry's data, where the next entry or the directory must continue after the
    // header is rewritten.
    const qint64 after = m_device->pos();
    if (!m_device->seek(entry.offset)) {
        m_failed = true;
        return false;
    }
    put(localHeader(entry.stored ? 0 : deflated, entry.crc, entry.compressedSize, entry.size, entry.name));
    if (!m_device->seek(after))
        m_failed = true;
    return !m_failed;
}

bool ZipWriter::finish()
{
    // An entry still open has no final sizes yet, so the directory is refused.
    if (m_open || m_failed)
        return false;
    const quint32 directory = quint32(m_device->pos());
    QByteArray central;
    for (const Entry &entry : qAsConst(m_entries)) {
        put32(central, centralSignature);
        put16(central, zipVersion);
        // The version appears twice: once for the writer, once as the least needed to extract.
        put16(central, zipVersion);
        put16(central, utf8Names);
        put16(central, entry.stored ? 0 : deflated);
        put16(central, 0);
        put16(central, dosDate);
        put32(central, entry.crc);
        put32(central, entry.compressedSize);
        put32(central, entry.size);
        put16(central, quint16(entry.name.size()));
        // Lengths of the extra field and comment, disk number and attributes, all unused.
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put32(central, 0);
        put32(central, entry.offset);
        central.append(entry.name);
    }
    // Taken before the end record is appended to the same buffer, since that record must not count
    // towards the directory's size.
    const quint32 directorySize = quint32(central.size());
    put32(central, endSignature);
    put16(central, 0);
    put16(central, 0);
    // The number of entries on this disk and in total, the same for an archive in one piece.
    put16(central, quint16(m_entries.size()));
    put16(central, quint16(m_entries.size()));
    put32(central, directorySize);
    put32(central, directory);
    put16(central, 0);
    return put(central);
}

} // namespace Kestrion
