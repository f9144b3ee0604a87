/*
 * Gives a block's defaults: it is never cut, is complete and has nothing to let go of, while
 * painting a band and handing over pieces are built on the paint, size and split that each block
 * must supply.
 */
#include "KestrionBlockInterface_p.h"

#include <QPainter>

#include <climits>

namespace Kestrion {

void BlockInterface::setCurrentPage(int const &)
{
}

BlockInterface::~BlockInterface() = default;

QList<int> BlockInterface::cuts() const
{
    return {};
}

void BlockInterface::paintRange(QPainter *painter, int const &top, int const &height)
{
    // A block without cuts is only ever shown whole.
    if (top <= 0 && height >= size().height()) {
        paint(painter, 0);
        return;
    }
    // The clip is set after the shift, so it is in the block's own coordinates: top 40 and height
    // 30 show its rows 40 to 69 at the origin.
    painter->save();
    painter->translate(0, -top);
    painter->setClipRect(QRect(0, top, size().width(), height), Qt::IntersectClip);
    paint(painter, 0);
    painter->restore();
}

void BlockInterface::splitInto(int const &spaceLeft, PieceSink const &sink)
{
    const QList<QSize> pieces = split(spaceLeft);
    for (const QSize &piece : pieces) {
        if (!sink(piece))
            return;
    }
}

bool BlockInterface::placedByPieces() const
{
    return false;
}

int BlockInterface::keepsHeightFrom() const
{
    return INT_MAX;
}

int BlockInterface::leastWidth() const
{
    return 0;
}

bool BlockInterface::isComplete() const
{
    return true;
}

void BlockInterface::release()
{
}

void BlockInterface::dropShaped()
{
    release();
}

} // namespace Kestrion
