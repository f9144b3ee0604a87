#include "KestrionCheck_p.h"

#include <QPainter>

namespace Kestrion {

void Check::setBoxSize(int const &side)
{
    m_side = side;
}

void Check::setChecked(bool const &checked)
{
    m_checked = checked;
}

QSize Check::size() const
{
    return QSize(m_side, m_side);
}

QList<QSize> Check::split(int const &)
{
    return {size()};
}

void Check::setSize(QSize const &)
{
}

void Check::paint(QPainter *painter, int const &)
{
    painter->save();
    // The square first: inside a table cell the brush is the cell's
    // background, and filling the square last would hide the cross.
    painter->drawRect(0, 0, m_side, m_side);
    if (m_checked) {
        painter->drawLine(1, 1, m_side - 1, m_side - 1);
        painter->drawLine(m_side - 1, 1, 1, m_side - 1);
    }
    painter->restore();
}

int Check::keepsHeightFrom() const
{
    // As high at any width.
    return 0;
}

} // namespace Kestrion
