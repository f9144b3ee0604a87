#include "KestrionContent.h"

#include "KestrionBlockInterface.h"
#include "KestrionLogging.h"

#include <QPainter>

#include <algorithm>

namespace Kestrion {

namespace {
// Far beyond any printout; a report cannot make pagination grow without end.
constexpr int maxParts = 1000000;
constexpr int maxPages = 10000;
}

Content::Content() = default;

Content::~Content()
{
    qDeleteAll(m_blocks);
}

void Content::setSpacing(int const &spacing)
{
    m_spacing = spacing;
}

int Content::type() const
{
    return ContentType;
}

void Content::setSize(QSize const &size)
{
    m_size = size;
    paginate();
}

QSize Content::size() const
{
    return QSize(0, 0);
}

int Content::pageCount() const
{
    return m_parts.isEmpty() ? 0 : m_parts.last().page;
}

void Content::setBlocks(QList<BlockInterface *> const &blocks)
{
    qDeleteAll(m_blocks);
    m_blocks = blocks;
    paginate();
}

void Content::paginate()
{
    m_parts.clear();
    m_complete = true;
    const int pageHeight = m_size.height();
    // No body at all (headers and footers took the page): nothing fits. The
    // blocks handed over before any size was given are laid out later.
    if (pageHeight <= 0) {
        if (!m_blocks.isEmpty() && m_size.width() > 0) {
            m_blocks.first()->setSize(m_size);
            qCDebug(lcKestrion) << "one of the block part was ignored - not enough space";
            qCDebug(lcKestrion) << pageHeight << m_blocks.first()->size().height();
        }
        return;
    }

    int page = 1;
    int left = pageHeight;
    const auto pageHasParts = [this, &page] { return !m_parts.isEmpty() && m_parts.last().page == page; };

    for (BlockInterface *block : qAsConst(m_blocks)) {
        if (m_parts.size() >= maxParts || page > maxPages) {
            qCDebug(lcKestrion) << "too many pages, the rest of the report is left out";
            m_complete = false;
            break;
        }
        block->setSize(m_size);
        const int height = block->size().height();
        if (height <= left) {
            m_parts.append(PagePart{page, 0, height, block, 1});
            left -= height + m_spacing;
        } else {
            const QList<QSize> pieces = block->split(left);
            for (int i = 0; i < pieces.size() && m_parts.size() < maxParts && page <= maxPages; ++i) {
                const int piece = pieces.at(i).height();
                if (piece > left && pageHasParts()) {
                    ++page;
                    left = pageHeight;
                }
                if (piece > pageHeight) {
                    // Taller than a whole page and not divisible any further
                    // (a picture, one line): it gets a page of its own and is
                    // shown smaller, as high as the page.
                    m_parts.append(PagePart{page, i, pageHeight, block, qreal(pageHeight) / piece});
                    left = -m_spacing;
                    continue;
                }
                m_parts.append(PagePart{page, i, piece, block, 1});
                left -= piece + m_spacing;
            }
            if (m_parts.size() >= maxParts || page > maxPages)
                m_complete = false;
        }
        if (left < 0) {
            ++page;
            left = pageHeight;
        }
    }
}

void Content::paint(QPainter *painter, int const &page)
{
    if (m_parts.isEmpty())
        return;
    painter->save();
    auto it = std::lower_bound(m_parts.cbegin(), m_parts.cend(), page,
                               [](const PagePart &part, int number) { return part.page < number; });
    for (; it != m_parts.cend() && it->page == page; ++it) {
        it->block->setCurrentPage(page);
        if (it->scale != 1) {
            painter->save();
            painter->scale(it->scale, it->scale);
            it->block->paint(painter, it->part);
            painter->restore();
        } else {
            it->block->paint(painter, it->part);
        }
        painter->translate(0, it->height);
        painter->translate(0, m_spacing);
    }
    painter->restore();
}

} // namespace Kestrion
