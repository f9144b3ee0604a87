/*
 * Draws a filled box with a piece number in its middle, to show how a block divides over pages.
 * setSize() supplies the width and page height that split() needs, and paint() then uses the piece
 * sizes split() stored.
 */
#include "KestrionTest_p.h"

#include "KestrionFonts.h"

#include <QFont>
#include <QPainter>

namespace Kestrion {

Test::Test()
{
    installFontSubstitutes();
}

void Test::setColor(QColor const &color)
{
    m_color = color;
}

void Test::setHeight(int const &height)
{
    m_height = height;
}

void Test::setSize(QSize const &available)
{
    m_availableWidth = available.width();
    m_availableHeight = available.height();
}

QSize Test::size() const
{
    return QSize(m_availableWidth, m_height);
}

QList<QSize> Test::split(int const &spaceLeft)
{
    m_parts.clear();
    m_parts.append(QSize(m_availableWidth, spaceLeft));
    // Without a page height the rest could never be used up.
    if (m_availableHeight <= 0)
        return m_parts;
    int rest = m_height - spaceLeft;
    while (rest > 0) {
        // A height of 190 with 100 left and pages of 50 gives pieces of 100, 50 and 40.
        const int height = qMin(m_availableHeight, rest);
        m_parts.append(QSize(m_availableWidth, height));
        rest -= height;
    }
    return m_parts;
}

void Test::paint(QPainter *painter, int const &part)
{
    painter->save();
    painter->setBrush(QBrush(m_color, Qt::SolidPattern));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(30);
    painter->setFont(font);
    QRect rect(QPoint(0, 0), size());
    // Before any split the whole box is painted, whatever the part; afterwards only the size of
    // the given piece.
    if (!m_parts.isEmpty())
        rect = QRect(QPoint(0, 0), m_parts.value(part));
    painter->drawRect(rect);
    painter->drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, QString::number(part));
    painter->restore();
}

int Test::keepsHeightFrom() const
{
    // As high at any width.
    return 0;
}

} // namespace Kestrion
