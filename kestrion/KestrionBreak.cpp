/*
 * Hands over a single piece as high as the space left, so with 120 units free it takes all 120,
 * and draws nothing.
 */
#include "KestrionBreak_p.h"

#include <QPainter>

namespace Kestrion {

void Break::setSize(QSize const &available)
{
    m_width = available.width();
    m_height = available.height();
}

QSize Break::size() const
{
    return QSize(m_width, m_height);
}

QList<QSize> Break::split(int const &spaceLeft)
{
    return {QSize(m_width, spaceLeft)};
}

void Break::paint(QPainter *painter, int const &)
{
    painter->save();
    painter->restore();
}

} // namespace Kestrion
