#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstring>

namespace Kestrion {

// The compact encoding of a report's typed content (ReportContent): one
// element after the other, each an operation byte and its fields. Numbers
// are unsigned LEB128 (a signed one shifted by one), a text its length in
// bytes and its UTF-8, a real its bytes. A table's start holds, written once
// the table ends, where it ends and the last row that asks a column width,
// so that the rows after a table's first ones are skipped without reading.
namespace ContentCodec {

enum Op : quint8 {
    FrameBegin = 1, // kind, content spacing or a watermark's grid, turn and opacity
    FrameEnd,
    Text,       // style, text
    Check,      // size, checked
    Break,
    Image,      // source, width + 1, height + 1, scale
    TestBox,    // colour, height
    RichText,   // source
    TableBegin, // border, padding, end (8 bytes), last row asking a width + 1 (4 bytes)
    TableEnd,
    RowBegin,   // flags: RowHeader, RowKeepWithNext
    RowEnd,
    CellBegin,  // style
    CellEnd,
};

enum RowFlag : quint8 { RowHeader = 1, RowKeepWithNext = 2 };

// The frames, in the order the kinds are numbered.
enum FrameKind : quint8 { ContentFrame, HeaderFrame, FooterFrame, WatermarkFrame };

// Bytes of a table start after its operation and padding: where the table
// ends and its last row asking a width, written when it ends.
constexpr int TableEndBytes = 8;
constexpr int TableWidthRowBytes = 4;

inline void putNumber(QByteArray &bytes, quint64 value)
{
    do {
        quint8 byte = value & 0x7f;
        value >>= 7;
        if (value)
            byte |= 0x80;
        bytes.append(char(byte));
    } while (value);
}

inline void putSigned(QByteArray &bytes, qint64 value)
{
    putNumber(bytes, quint64(value + 1));
}

template <typename T>
inline void putRaw(QByteArray &bytes, T value)
{
    bytes.append(reinterpret_cast<char const *>(&value), sizeof(T));
}

template <typename T>
inline void patchRaw(QByteArray &bytes, qint64 at, T value)
{
    std::memcpy(bytes.data() + at, &value, sizeof(T));
}

inline void putText(QByteArray &bytes, QString const &text)
{
    const QByteArray utf8 = text.toUtf8();
    putNumber(bytes, quint64(utf8.size()));
    bytes.append(utf8);
}

// Reads elements from a byte offset on; a read past the end gives zeros and
// marks the cursor broken (content is only written by ContentWriter).
class Cursor
{
public:
    Cursor(QByteArray const &bytes, qint64 from, qint64 end = -1)
        : m_data(bytes.constData())
        , m_at(from)
        , m_end(end < 0 ? bytes.size() : end)
    {
    }

    qint64 position() const { return m_at; }
    bool atEnd() const { return m_at >= m_end; }
    bool isBroken() const { return m_broken; }
    void moveTo(qint64 position) { m_at = position; }

    quint8 byte()
    {
        if (m_at >= m_end) {
            m_broken = true;
            return 0;
        }
        return quint8(m_data[m_at++]);
    }
    // The next operation, not taken.
    quint8 peek() const { return m_at < m_end ? quint8(m_data[m_at]) : 0; }

    quint64 number()
    {
        quint64 value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const quint8 each = byte();
            value |= quint64(each & 0x7f) << shift;
            if (!(each & 0x80))
                break;
        }
        return value;
    }
    int count() { return int(qMin<quint64>(number(), 0x7fffffff)); }
    qint64 signedNumber() { return qint64(number()) - 1; }

    template <typename T>
    T raw()
    {
        T value{};
        if (m_at + qint64(sizeof(T)) > m_end) {
            m_broken = true;
            m_at = m_end;
            return value;
        }
        std::memcpy(&value, m_data + m_at, sizeof(T));
        m_at += sizeof(T);
        return value;
    }

    QString text()
    {
        const quint64 size = number();
        if (size > quint64(m_end - m_at)) {
            m_broken = true;
            m_at = m_end;
            return QString();
        }
        const QString text = QString::fromUtf8(m_data + m_at, qsizetype(size));
        m_at += qint64(size);
        return text;
    }
    // Passes over a text without decoding it.
    void skipText()
    {
        const quint64 size = number();
        m_at = size > quint64(m_end - m_at) ? m_end : m_at + qint64(size);
    }

private:
    char const *m_data = nullptr;
    qint64 m_at = 0;
    qint64 m_end = 0;
    bool m_broken = false;
};

} // namespace ContentCodec

} // namespace Kestrion
