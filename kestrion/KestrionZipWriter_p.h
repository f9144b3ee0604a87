#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class QIODevice;

namespace Kestrion {

// Writes a zip archive to a seekable device, entry by entry: an entry is
// stored as it is or deflated while its data streams in, so that an entry
// far larger than memory can be written. Enough of the format for an
// OpenDocument package; no encryption, no entries over 4 GB. A device
// without a buffer of its own keeps the cause of a failed write in its error.
class ZipWriter
{
public:
    /// Writes to device, which must be open for writing and seekable; the device stays the caller's.
    explicit ZipWriter(QIODevice *device);
    ~ZipWriter();
    ZipWriter(ZipWriter const &) = delete;
    ZipWriter &operator=(ZipWriter const &) = delete;

    /// Starts an entry named name; deflated unless stored is true.
    bool begin(QString const &name, bool const &stored);
    /// Appends data to the entry begun last.
    bool write(QByteArray const &data);
    /// Ends the entry begun last.
    bool end();
    /// Writes the archive's directory; returns false when anything written failed.
    bool finish();

private:
    struct Entry
    {
        QByteArray name;
        quint32 crc = 0;
        quint32 compressedSize = 0;
        quint32 size = 0;
        quint32 offset = 0;
        bool stored = false;
    };
    struct Deflater;

    bool put(QByteArray const &bytes);
    bool deflate(char const *data, qsizetype size, bool const &last);

    QIODevice *m_device;
    QList<Entry> m_entries;
    std::unique_ptr<Deflater> m_deflater;
    bool m_open = false;
    bool m_failed = false;
};

} // namespace Kestrion
