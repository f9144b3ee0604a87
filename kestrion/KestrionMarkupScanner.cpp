#include "KestrionMarkupScanner.h"

namespace Kestrion {

namespace {

bool isMarkupSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isNamePart(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Characters the scanner takes in text and attribute values: no reference
// but "&amp;" (the reader writes every "&" of the markup so), no line end the
// stream reader would normalise, no control character and none of the two
// characters that are no XML characters.
bool isPlain(const char *data, qint64 begin, qint64 end, bool lineFeeds)
{
    for (qint64 i = begin; i < end; ++i) {
        const uchar c = uchar(data[i]);
        if (c < 0x20) {
            if (!(lineFeeds && (c == '\n' || c == '\t')))
                return false;
        } else if (c == '&') {
            if (i + 4 >= end || qstrncmp(data + i + 1, "amp;", 4) != 0)
                return false;
        } else if (c == '<') {
            return false;
        } else if (c == 0xef && i + 2 < end && uchar(data[i + 1]) == 0xbf && uchar(data[i + 2]) >= 0xbe) {
            return false;
        } else if (c == '>' && i >= begin + 2 && data[i - 1] == ']' && data[i - 2] == ']') {
            return false;
        }
    }
    return true;
}

// The characters of plain text or of an attribute value.
QString decoded(const char *data, qint64 begin, qint64 end)
{
    QString text = QString::fromUtf8(data + begin, end - begin);
    if (text.contains(QLatin1Char('&')))
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

} // namespace

MarkupScanner::MarkupScanner(QByteArray const &text, qint64 from)
    : m_data(text.constData())
    , m_size(text.size())
    , m_at(from)
{
}

void MarkupScanner::take(qint64 bytes)
{
    // One UTF-16 unit per UTF-8 sequence, two for one of four bytes.
    for (const qint64 end = m_at + bytes; m_at < end; ++m_at) {
        const uchar c = uchar(m_data[m_at]);
        if ((c & 0xc0) != 0x80)
            m_units += c >= 0xf0 ? 2 : 1;
    }
}

void MarkupScanner::skipSpace()
{
    qint64 end = m_at;
    while (end < m_size && isMarkupSpace(m_data[end]))
        ++end;
    take(end - m_at);
}

bool MarkupScanner::name(qint64 &begin, qint64 &end)
{
    begin = m_at;
    end = m_at;
    if (end >= m_size || !isNameStart(m_data[end]))
        return false;
    while (end < m_size && isNamePart(m_data[end]))
        ++end;
    take(end - begin);
    return true;
}

bool MarkupScanner::startTag(QString &elementName, QXmlStreamAttributes &attributes, bool &empty)
{
    if (m_at >= m_size || m_data[m_at] != '<')
        return false;
    take(1);
    qint64 begin = 0;
    qint64 end = 0;
    if (!name(begin, end))
        return false;
    elementName = QString::fromLatin1(m_data + begin, end - begin);
    attributes.clear();
    for (;;) {
        const qint64 before = m_at;
        skipSpace();
        if (m_at >= m_size)
            return false;
        if (m_data[m_at] == '>') {
            take(1);
            empty = false;
            return true;
        }
        if (m_data[m_at] == '/') {
            if (m_at + 1 >= m_size || m_data[m_at + 1] != '>')
                return false;
            take(2);
            empty = true;
            return true;
        }
        // Attributes stand apart.
        if (m_at == before || !name(begin, end))
            return false;
        const QString attributeName = QString::fromLatin1(m_data + begin, end - begin);
        skipSpace();
        if (m_at >= m_size || m_data[m_at] != '=')
            return false;
        take(1);
        skipSpace();
        if (m_at >= m_size || (m_data[m_at] != '\'' && m_data[m_at] != '"'))
            return false;
        const char quote = m_data[m_at];
        const qint64 valueBegin = m_at + 1;
        qint64 valueEnd = valueBegin;
        while (valueEnd < m_size && m_data[valueEnd] != quote)
            ++valueEnd;
        // White space in a value would be normalised.
        if (valueEnd >= m_size || !isPlain(m_data, valueBegin, valueEnd, false))
            return false;
        if (attributes.hasAttribute(attributeName))
            return false;
        attributes.append(attributeName, decoded(m_data, valueBegin, valueEnd));
        take(valueEnd + 1 - m_at);
    }
}

bool MarkupScanner::atEndTag(QLatin1String elementName) const
{
    const qint64 size = elementName.size();
    if (m_at + 2 + size >= m_size || m_data[m_at] != '<' || m_data[m_at + 1] != '/'
        || qstrncmp(m_data + m_at + 2, elementName.data(), size) != 0)
        return false;
    qint64 at = m_at + 2 + size;
    while (at < m_size && isMarkupSpace(m_data[at]))
        ++at;
    return at < m_size && m_data[at] == '>';
}

bool MarkupScanner::endTag(QLatin1String elementName)
{
    if (!atEndTag(elementName))
        return false;
    qint64 at = m_at + 2 + elementName.size();
    while (m_data[at] != '>')
        ++at;
    take(at + 1 - m_at);
    return true;
}

bool MarkupScanner::text(QString &text)
{
    qint64 end = m_at;
    while (end < m_size && m_data[end] != '<')
        ++end;
    if (end >= m_size || !isPlain(m_data, m_at, end, true))
        return false;
    text = decoded(m_data, m_at, end);
    take(end - m_at);
    return true;
}

} // namespace Kestrion
