#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamAttributes>

namespace Kestrion {

// Reads the plainest markup directly from its UTF-8 text, many times faster
// than the stream reader: start tags of ASCII names with attributes in
// quotes, end tags, white space between them and text without references
// but "&amp;".
// The rows of a long table are written so. Each call takes one such piece
// or, where the text holds anything else (or anything not well-formed),
// returns false; the caller then reads that markup with the stream reader.
class MarkupScanner
{
public:
    /// Reads text from byte offset from on.
    MarkupScanner(QByteArray const &text, qint64 from);

    /// Returns the byte offset reached.
    qint64 position() const { return m_at; }
    /// Returns the characters (UTF-16 units, as the stream reader counts them) taken so far.
    qint64 units() const { return m_units; }

    /// Takes any white space (space, tab, line feed, carriage return).
    void skipSpace();
    /// Takes the start tag of an element: its name, attributes, and whether it is empty ("/>").
    bool startTag(QString &name, QXmlStreamAttributes &attributes, bool &empty);
    /// Takes the end tag of the named element.
    bool endTag(QLatin1String name);
    /// Returns true when an end tag of the named element follows, without taking it.
    bool atEndTag(QLatin1String name) const;
    /// Takes the text up to the next tag: characters the stream reader would give as they are.
    bool text(QString &text);
    /// Takes, without reading them, the elements and texts up to the end tag of the element the
    /// scanner stands in, named name (not taken): elements of any names and attributes in quotes,
    /// and text without line ends to normalise. Returns false, having taken nothing, where
    /// anything else (a comment, a processing instruction, character data, a carriage return)
    /// comes first, or no such end tag. attribute is set where an element taken may have an
    /// attribute of that name.
    bool skipTo(QLatin1String name, QLatin1String attribute, bool &hasAttribute);

private:
    bool name(qint64 &begin, qint64 &end);
    void take(qint64 bytes);

    const char *m_data = nullptr;
    qint64 m_size = 0;
    qint64 m_at = 0;
    qint64 m_units = 0;
};

} // namespace Kestrion
