/*
 * Holds the setters, the comparison and the hash of a style that is built up by chained calls.
 * Each setter stores its argument as given and returns the same object, so a chain changes one
 * style in place and copies nothing. Equality looks at every field, while the hash covers only
 * part of them. The two must stay in step: whatever goes into the hash has to be compared by
 * operator== as well.
 */
#include "KestrionTextStyle.h"

#include <QHashFunctions>

namespace Kestrion {

TextStyle::TextStyle()
    : m_fontFamily(QStringLiteral("Verdana"))
    , m_fontColor(Qt::black)
    , m_background(Qt::transparent)
    , m_frameColor(Qt::black)
{
}

TextStyle &TextStyle::fontSize(int points)
{
    m_fontSize = points;
    return *this;
}

TextStyle &TextStyle::fontFamily(QString const &family)
{
    m_fontFamily = family;
    return *this;
}

TextStyle &TextStyle::bold(bool on)
{
    m_bold = on;
    return *this;
}

TextStyle &TextStyle::italic(bool on)
{
    m_italic = on;
    return *this;
}

TextStyle &TextStyle::rotated(bool on)
{
    m_rotated = on;
    return *this;
}

TextStyle &TextStyle::align(Qt::Alignment alignment)
{
    m_alignment = alignment;
    return *this;
}

TextStyle &TextStyle::fontColor(QColor const &color)
{
    m_fontColor = color;
    return *this;
}

TextStyle &TextStyle::background(QColor const &color)
{
    m_background = color;
    return *this;
}

TextStyle &TextStyle::frame(float width, QColor const &color)
{
    m_frameWidth = width;
    m_frameColor = color;
    return *this;
}

TextStyle &TextStyle::spacingTop(int units)
{
    m_spacingTop = units;
    return *this;
}

TextStyle &TextStyle::spacingBottom(int units)
{
    m_spacingBottom = units;
    return *this;
}

TextStyle &TextStyle::spacingLeft(int units)
{
    m_spacingLeft = units;
    return *this;
}

TextStyle &TextStyle::spacingRight(int units)
{
    m_spacingRight = units;
    return *this;
}

// Numbers and flags are compared first, so styles differing there are told apart before the family
// strings are read. A field added to the class belongs here too, or two different styles would
// count as one.
bool TextStyle::operator==(TextStyle const &other) const
{
    return m_fontSize == other.m_fontSize && m_bold == other.m_bold && m_italic == other.m_italic
            && m_rotated == other.m_rotated && m_alignment == other.m_alignment
            && m_spacingTop == other.m_spacingTop && m_spacingBottom == other.m_spacingBottom
            && m_spacingLeft == other.m_spacingLeft && m_spacingRight == other.m_spacingRight
            && m_frameWidth == other.m_frameWidth && m_fontFamily == other.m_fontFamily
            && m_fontColor == other.m_fontColor && m_background == other.m_background
            && m_frameColor == other.m_frameColor;
}

// The frame's width and colour are left out, which keeps the hash valid: styles differing only in
// their frame share a hash and operator== separates them. Equal colours give equal rgba() values,
// so equal styles hash alike.
size_t TextStyle::hash(size_t seed) const
{
    const TextStyle &style = *this;
    return qHashMulti(seed, style.fontSize(), style.isBold(), style.isItalic(), style.isRotated(),
                      int(style.alignment()), style.spacingTop(), style.spacingBottom(), style.spacingLeft(),
                      style.spacingRight(), style.fontFamily(), style.fontColor().rgba(),
                      style.backgroundColor().rgba());
}

} // namespace Kestrion
