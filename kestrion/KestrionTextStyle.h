#pragma once

#include "kestrion_global.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

namespace Kestrion {

// The look of a paragraph of a report: its type, colours, frame, spacing,
// alignment and whether it is turned a quarter to the left. A value: set
// what differs from the defaults (Verdana of 10 points, black on nothing,
// left, no spacing), each setter returning the style for the next.
//
//     TextStyle().fontSize(8).bold().align(Qt::AlignHCenter)
class KESTRION_EXPORT TextStyle
{
public:
    TextStyle();

    /// Sets the type size in points.
    TextStyle &fontSize(int points);
    /// Sets the font family ("Verdana", "Arial", …).
    TextStyle &fontFamily(QString const &family);
    /// Makes the text bold, or not.
    TextStyle &bold(bool on = true);
    /// Makes the text italic, or not.
    TextStyle &italic(bool on = true);
    /// Turns the text a quarter to the left, read from the bottom up, or not.
    TextStyle &rotated(bool on = true);
    /// Sets the horizontal alignment of the lines (left, right, centre or justified).
    TextStyle &align(Qt::Alignment alignment);
    /// Sets the colour of the text.
    TextStyle &fontColor(QColor const &color);
    /// Sets the fill behind the paragraph.
    TextStyle &background(QColor const &color);
    /// Sets the paragraph's frame: its line width (0: none) and colour.
    TextStyle &frame(float width, QColor const &color = Qt::black);
    /// Sets the room above, below, left of and right of the text, in device units.
    TextStyle &spacingTop(int units);
    TextStyle &spacingBottom(int units);
    TextStyle &spacingLeft(int units);
    TextStyle &spacingRight(int units);

    int fontSize() const { return m_fontSize; }
    QString fontFamily() const { return m_fontFamily; }
    bool isBold() const { return m_bold; }
    bool isItalic() const { return m_italic; }
    bool isRotated() const { return m_rotated; }
    Qt::Alignment alignment() const { return m_alignment; }
    QColor fontColor() const { return m_fontColor; }
    QColor backgroundColor() const { return m_background; }
    float frameWidth() const { return m_frameWidth; }
    QColor frameColor() const { return m_frameColor; }
    int spacingTop() const { return m_spacingTop; }
    int spacingBottom() const { return m_spacingBottom; }
    int spacingLeft() const { return m_spacingLeft; }
    int spacingRight() const { return m_spacingRight; }

    bool operator==(TextStyle const &other) const;
    bool operator!=(TextStyle const &other) const { return !(*this == other); }
    /// A hash of the style, for styles kept once.
    size_t hash(size_t seed) const;
    friend size_t qHash(TextStyle const &style, size_t seed = 0) { return style.hash(seed); }

private:
    QString m_fontFamily;
    QColor m_fontColor;
    QColor m_background;
    QColor m_frameColor;
    float m_frameWidth = 0;
    int m_fontSize = 10;
    int m_spacingTop = 0;
    int m_spacingBottom = 0;
    int m_spacingLeft = 0;
    int m_spacingRight = 0;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_bold = false;
    bool m_italic = false;
    bool m_rotated = false;
};


} // namespace Kestrion
