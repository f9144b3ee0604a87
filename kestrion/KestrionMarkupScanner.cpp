/*
 * Walks UTF-8 markup forward, a tag or a run of text at a time, and accepts only a narrow form of
 * XML; for anything else a method returns false instead of interpreting it. The byte position and
 * the count of UTF-16 units advance together, through one function, so the count can be matched
 * against a reader that works on decoded text. The scanner holds a bare pointer into the byte
 * array it was given, which must stay alive and unchanged meanwhile.
 */
#include "KestrionMarkupScanner_p.h"

namespace Kestrion {

namespace {

bool isMarkupSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Narrower than XML: a colon or a non-ASCII letter ends a name early, and the tag is then refused.
// Names being pure ASCII is what lets startTag() decode them as Latin-1.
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
            // Line feeds and tabs pass in text only; in an attribute value they would be turned
            // into spaces.
            if (!(lineFeeds && (c == '\n' || c == '\t')))
                return false;
        } else if (c == '&') {
            // All four bytes after the "&" must lie before end, so a reference cut off by the end
            // is refused.
            if (i + 4 >= end || qstrncmp(data + i + 1, "amp;", 4) != 0)
                return false;
        } else if (c == '<') {
            return false;
        } else if (c == 0xef && i + 2 < end && uchar(data[i + 1]) == 0xbf && uchar(data[i + 2]) >= 0xbe) {
            // The UTF-8 forms of U+FFFE and U+FFFF: ef bf be and ef bf bf.
            return false;
        } else if (c == '>' && i >= begin + 2 && data[i - 1] == ']' && data[i - 2] == ']') {
            // "]]>" may not stand in XML text; the check on begin keeps the look back inside the
            // range.
            return false;
        }
    }
    return true;
}

// The characters of plain text or of an attribute value.
QString decoded(const char *data, qint64 begin, qint64 end)
{
    // Relies on isPlain() having passed the range. The replacement is a single pass, so "&amp;lt;"
    // becomes the literal text "&lt;" and is not resolved further.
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

// Does no bounds check: the caller must have made sure that the bytes exist. Continuation bytes
// add nothing, so f0 9f 98 80 counts 2 units at its first byte and 0 for the other three.
void MarkupScanner::take(qint64 bytes)
{
    // One UTF-16 unit per UTF-8 sequence, two for one of four bytes.
    for (const qint64 end = m_at + bytes; m_at < end; ++m_at) {
        const uchar c = uchar(m_data[m_at]);
        if ((c & 0xc0) != 0x80)
            m_units += c >= 0xf0 ? 2 : 1;
    }
}

// Moves to the "<" of the end tag that closes the current element, whose start tag must already be
// taken. On false neither the position nor hasAttribute has changed; on success hasAttribute is
// only ever raised, so one flag can gather several calls.
bool MarkupScanner::skipTo(QLatin1String name, QLatin1String attribute, bool &hasAttribute)
{
    int depth = 0;
    bool found = false;
    for (qint64 at = m_at; at < m_size; ++at) {
        const char c = m_data[at];
        if (c == '\r')
            return false;
        if (c != '<')
            continue;
        if (at + 1 >= m_size)
            return false;
        const char after = m_data[at + 1];
        // Comments, CDATA sections and processing instructions may hold a "<" that starts no tag,
        // which would upset the depth count.
        if (after == '!' || after == '?')
            return false;
        if (after == '/') {
            if (depth == 0) {
                // The byte after the name is checked too, so that "row" does not match "</rows>".
                // Names are compared at depth 0 only; inner end tags just lower the depth.
                const qint64 nameEnd = at + 2 + name.size();
                if (nameEnd >= m_size || qstrncmp(m_data + at + 2, name.data(), name.size()) != 0
                    || isNamePart(m_data[nameEnd]))
                    return false;
                take(at - m_at);
                hasAttribute = hasAttribute || found;
                return true;
            }
            --depth;
            continue;
        }
        // A start tag: to its end, attribute values in quotes taken whole.
        char quote = 0;
        qint64 end = at + 1;
        for (; end < m_size; ++end) {
            const char inside = m_data[end];
            if (quote) {
                if (inside == quote)
                    quote = 0;
            } else if (inside == '"' || inside == '\'') {
                quote = inside;
            } else if (inside == '<' || inside == '\r') {
                return false;
            } else if (inside == '>') {
                break;
            }
        }
        if (end >= m_size)
            return false;
        // The name after white space, before "=" (a value holding it counts too).
        for (qint64 i = at + 1; !found && i + attribute.size() < end; ++i) {
            // The loop bound keeps the comparison before the closing ">". Once found is set, later
            // tags are no longer searched.
            if (isMarkupSpace(m_data[i]) && qstrncmp(m_data + i + 1, attribute.data(), attribute.size()) == 0) {
                qint64 after = i + 1 + attribute.size();
                while (after < end && isMarkupSpace(m_data[after]))
                    ++after;
                found = m_data[after] == '=';
            }
        }
        // An element closed in its own tag, such as <a/>, opens no level.
        if (m_data[end - 1] != '/')
            ++depth;
        at = end;
    }
    return false;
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

// On false the position may already be inside the tag, so scanning cannot simply resume from
// there.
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
        // A repeated attribute is not well-formed XML.
        if (attributes.hasAttribute(attributeName))
            return false;
        attributes.append(attributeName, decoded(m_data, valueBegin, valueEnd));
        // The position is still on the opening quote, so this covers both quotes: for "12" with
        // the quote at 10, valueEnd is 13 and 4 bytes are taken.
        take(valueEnd + 1 - m_at);
    }
}

bool MarkupScanner::atEndTag(QLatin1String elementName) const
{
    const qint64 size = elementName.size();
    if (m_at + 2 + size >= m_size || m_data[m_at] != '<' || m_data[m_at + 1] != '/'
        || qstrncmp(m_data + m_at + 2, elementName.data(), size) != 0)
        return false;
    // Only white space may follow the name before ">", which also rules out longer names that
    // begin alike.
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
    // Needs no bound, since atEndTag() has already seen the ">".
    while (m_data[at] != '>')
        ++at;
    take(at + 1 - m_at);
    return true;
}

// Takes the text up to the next "<", which must exist. Directly at a "<" it succeeds with an empty
// string and does not move, so a loop cannot count on progress from it.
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
