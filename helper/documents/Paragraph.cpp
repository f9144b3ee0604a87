#include "Paragraph.h"

Paragraph &Paragraph::bold()
{
    m_look.boldText();
    return *this;
}

Paragraph &Paragraph::italic()
{
    m_look.italicText();
    return *this;
}

Paragraph &Paragraph::align(Align alignment)
{
    m_look.alignText(alignment);
    return *this;
}

Paragraph &Paragraph::fontSize(int points)
{
    m_look.fontSize(points);
    return *this;
}

Paragraph &Paragraph::spacingAbove(int points)
{
    m_look.spacingAbove(points);
    return *this;
}

Paragraph &Paragraph::spacingBelow(int points)
{
    m_look.spacingBelow(points);
    return *this;
}

QString Paragraph::text(const QString &markup) const
{
    return m_look.paragraph(markup);
}

QString Paragraph::value(const QVariant &value) const
{
    return m_look.valueParagraph(value);
}

QString Paragraph::empty() const
{
    return m_look.paragraph(QString());
}

QString Paragraph::blank(int lines)
{
    return Paragraph().empty().repeated(lines);
}
