/*
 * Lays blocks one below the other and paints the whole stack for whichever page is asked. The
 * stack owns its blocks: they are deleted with it or when others replace them. The size set last
 * is handed to every block, and the stack's own height is the sum of what the blocks then report.
 * Header and footer differ from it only in the type they return.
 */
#include "KestrionBlockStack_p.h"

#include "KestrionBlockInterface_p.h"

#include <QPainter>

#include <algorithm>

namespace Kestrion {

BlockStack::~BlockStack()
{
    qDeleteAll(m_blocks);
}

void BlockStack::setSize(QSize const &size)
{
    m_size = size;
    // Measured as the markup has it, whatever page number it showed last.
    for (BlockInterface *block : qAsConst(m_blocks)) {
        block->setCurrentPage(0);
        block->setSize(m_size);
    }
}

QSize BlockStack::size() const
{
    int height = 0;
    for (BlockInterface *block : m_blocks)
        height += block->size().height();
    return QSize(m_size.width(), height);
}

int BlockStack::pageCount() const
{
    return 1;
}

void BlockStack::setBlocks(QList<BlockInterface *> const &blocks)
{
    // The old blocks are gone after this, so the new list must not hold any of them. The new ones
    // are measured at once, with a 0 by 0 area if no size was set yet.
    qDeleteAll(m_blocks);
    m_blocks = blocks;
    for (BlockInterface *block : qAsConst(m_blocks))
        block->setSize(m_size);
}

void BlockStack::paint(QPainter *painter, int const &page)
{
    painter->save();
    for (BlockInterface *block : qAsConst(m_blocks)) {
        block->setCurrentPage(page);
        block->paint(painter, 0);
        // Moves the origin below the block just painted: after blocks 20 and 30 high, the third
        // starts at 50.
        painter->translate(0, block->size().height());
    }
    painter->restore();
}

void BlockStack::dropShaped()
{
    for (BlockInterface *block : qAsConst(m_blocks))
        block->dropShaped();
}

bool BlockStack::isComplete() const
{
    return std::all_of(m_blocks.cbegin(), m_blocks.cend(), [](BlockInterface *block) { return block->isComplete(); });
}

int Header::type() const
{
    return HeaderType;
}

int Footer::type() const
{
    return FooterType;
}

void Footer::paint(QPainter *painter, int const &page)
{
    BlockStack::paint(painter, page);
}

} // namespace Kestrion
