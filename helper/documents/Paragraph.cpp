/*
 * Builds a paragraph's look by chained setters: each passes its value on to the TableCell in
 * m_look, except heading, which stores a level, and returns the same paragraph for the next call.
 */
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
