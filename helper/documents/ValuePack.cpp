/*
 * Turns variants into a run of bytes and back. Each value is a header number, the type id above
 * two null flags, followed by a payload whose form depends on the type; take reads the header,
 * picks the same form and moves m_position past it. The pack stores no field names and no count of
 * values, so values must be taken in the order they were added. A form changed in add has to be
 * changed in take too, or the values after it are read from the wrong byte.
 */
#include "ValuePack.h"

#include <QDataStream>
#include <QIODevice>
#include <QSqlQuery>

#include <cstring>

namespace {

// Each value starts with its type id shifted by two and these flags.
constexpr quint64 NullValue = 1;      // SQL NULL: a null variant of the type
constexpr quint64 NullInside = 2;     // a valid variant that holds a null string or byte array
constexpr int FlagBits = 2;

// Puts the sign in the lowest bit so that small negative numbers stay short: 5 becomes 10 and -3
// becomes 5, where a plain cast of -3 would take ten bytes in addNumber.
quint64 zigzag(qint64 value)
{
    return (quint64(value) << 1) ^ quint64(value >> 63);
}

qint64 unzigzag(quint64 value)
{
    return qint64(value >> 1) ^ -qint64(value & 1);
}

} // namespace

ValuePack::ValuePack(const QByteArray &data)
    : m_data(data)
{
}

void ValuePack::addNumber(quint64 number)
{
    // Seven bits a byte, the high bit telling that more follow.
    while (number >= 0x80) {
        // 300 becomes the bytes AC 02: its low seven bits, 2C, with the high bit set, then the 2
        // left by the shift.
        m_data.append(char(quint8(number) | 0x80));
        number >>= 7;
    }
    m_data.append(char(number));
}

quint64 ValuePack::takeNumber()
{
    quint64 number = 0;
    int shift = 0;
    // Ten bytes are enough for 64 bits, so the loop stops there at the latest; at the end of the
    // data it returns the bits gathered so far.
    while (m_position < m_data.size() && shift < 64) {
        const quint8 byte = quint8(m_data.at(m_position++));
        number |= quint64(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            break;
        shift += 7;
    }
    return number;
}

void ValuePack::add(const QVariant &value)
{
    const int type = value.metaType().id();
    // A null variant is its header alone: with 2 as the id of int, a null int is the single byte
    // 9, while the int 5 is 8 and then 10.
    if (value.isNull()) {
        addNumber((quint64(type) << FlagBits) | NullValue);
        return;
    }
    switch (type) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Bool:
        addNumber(quint64(type) << FlagBits);
        addNumber(zigzag(value.toLongLong()));
        return;
    case QMetaType::Double: {
        addNumber(quint64(type) << FlagBits);
        const double number = value.toDouble();
        char bytes[sizeof number];
        std::memcpy(bytes, &number, sizeof number);
        // Copied as it lies in memory, so the value returns bit for bit, in the machine's own byte
        // order.
        m_data.append(bytes, int(sizeof number));
        return;
    }
    case QMetaType::QString: {
        const QString text = value.toString();
        addNumber((quint64(type) << FlagBits) | (text.isNull() ? NullInside : 0));
        const QByteArray utf8 = text.toUtf8();
        addNumber(quint64(utf8.size()));
        m_data.append(utf8);
        return;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        addNumber((quint64(type) << FlagBits) | (bytes.isNull() ? NullInside : 0));
        addNumber(quint64(bytes.size()));
        m_data.append(bytes);
        return;
    }
    default: {
        // Any other type as the data stream writes the variant.
        QByteArray streamed;
        QDataStream stream(&streamed, QIODevice::WriteOnly);
        stream << value;
        addNumber(quint64(type) << FlagBits);
        addNumber(quint64(streamed.size()));
        m_data.append(streamed);
        return;
    }
    }
}

void ValuePack::add(const QSqlRecord &record)
{
    for (int field = 0; field < record.count(); ++field)
        add(record.value(field));
}

// The query must stand on a row. For takeRecord, columns has to equal the field count of the
// shape, as values are matched by position alone.
void ValuePack::add(const QSqlQuery &query, int columns)
{
    for (int column = 0; column < columns; ++column)
        add(query.value(column));
}

QVariant ValuePack::take()
{
    if (atEnd())
        return QVariant();
    const quint64 header = takeNumber();
    const QMetaType type(int(header >> FlagBits));
    if (header & NullValue)
        return type.isValid() ? QVariant(type) : QVariant();
    const auto takeBytes = [this] {
        const int size = int(qMin(takeNumber(), quint64(m_data.size() - m_position)));
        const QByteArray bytes = m_data.mid(m_position, size);
        m_position += size;
        return bytes;
    };
    switch (type.id()) {
    case QMetaType::LongLong:
        return QVariant(qlonglong(unzigzag(takeNumber())));
    case QMetaType::Int:
        return QVariant(int(unzigzag(takeNumber())));
    case QMetaType::Bool:
        return QVariant(unzigzag(takeNumber()) != 0);
    case QMetaType::Double: {
        double number = 0;
        if (m_position + int(sizeof number) <= m_data.size())
            std::memcpy(&number, m_data.constData() + m_position, sizeof number);
        m_position = qMin(m_data.size(), m_position + int(sizeof number));
        return QVariant(number);
    }
    case QMetaType::QString: {
        // Taken for a null string too: add wrote a length of 0 after the header, which would
        // otherwise be read as the next value's header.
        const QByteArray utf8 = takeBytes();
        return (header & NullInside) ? QVariant(QString()) : QVariant(QString::fromUtf8(utf8));
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = takeBytes();
        return (header & NullInside) ? QVariant(QByteArray()) : QVariant(bytes);
    }
    default: {
        const QByteArray streamed = takeBytes();
        QDataStream stream(streamed);
        QVariant value;
        stream >> value;
        return value;
    }
    }
}

QSqlRecord ValuePack::takeRecord(const QSqlRecord &shape)
{
    QSqlRecord record = shape;
    for (int field = 0; field < record.count(); ++field)
        record.setValue(field, take());
    return record;
}

bool ValuePack::atEnd() const
{
    return m_position >= m_data.size();
}
