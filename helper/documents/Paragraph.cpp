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

Paragraph &Paragraph::heading(int level)
{
    Q_ASSERT(level >= 1 && level <= 3);
    m_level = level;
    return *this;
}

QString Paragraph::text(const QString &markup) const
{
    QString paragraph = m_look.paragraph(markup);
    if (m_level > 0) {
        // The cell's paragraph "<p …>…</p>" named as the heading it is.
        const QString name = QLatin1Char('h') + QString::number(m_level);
        paragraph.replace(1, 1, name);
        paragraph.replace(paragraph.size() - 2, 1, name);
    }
    return paragraph;
}

QString Paragraph::blank(int lines)
{
    return Paragraph().text(QString()).repeated(lines);
}

QString Paragraph::pageBreak()
{
    return QStringLiteral("<break/>");
}
