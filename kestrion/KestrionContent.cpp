#include "KestrionContent_p.h"

#include "KestrionBlockInterface_p.h"
#include "KestrionLogging_p.h"

#include <QPainter>

#include <algorithm>
#include <atomic>

namespace Kestrion {

namespace {
// Far beyond any printout (a record of many years is some ten thousand
// pages); a report cannot make pagination grow without end.
constexpr int maxParts = 1000000;
constexpr int defaultMaxPages = 100000;
#ifdef VESTRANO_TEST_SEAMS
// The tests make it smaller (ReportProbe::setSheetBound).
std::atomic<int> maxPages{defaultMaxPages};
#endif
}

#ifdef VESTRANO_TEST_SEAMS
void Content::setPageBound(int pages)
{
    maxPages = pages > 0 ? pages : defaultMaxPages;
}
#endif

int Content::pageBound()
{
#ifdef VESTRANO_TEST_SEAMS
    return maxPages.load();
#else
    return defaultMaxPages;
#endif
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
    layOut(size, {});
}

void Content::layOut(QSize const &size, std::function<bool(int)> const &pageDone)
{
    m_size = size;
    paginate(pageDone);
}

void Content::dropShaped()
{
    for (BlockInterface *block : qAsConst(m_blocks))
        block->dropShaped();
}

bool Content::isComplete() const
{
    return m_complete;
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
    paginate({});
}

void Content::paginate(std::function<bool(int)> const &pageDone)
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
        m_complete = m_blocks.isEmpty();
        return;
    }

    int page = 1;
    int left = pageHeight;
    int done = 0;
    // The caller asked for no more pages.
    bool stopped = false;
    const auto tell = [&] {
        ++done;
        if (pageDone && !stopped && !pageDone(done))
            stopped = true;
    };
    const auto pageHasParts = [this, &page] { return !m_parts.isEmpty() && m_parts.last().page == page; };
    const int pages = pageBound();
    const auto full = [this, &page, pages] { return m_parts.size() >= maxParts || page > pages; };
    // Every page before the one begun holds all its pieces.
    const auto nextPage = [&] {
        ++page;
        left = pageHeight;
        while (done < page - 1)
            tell();
    };

    for (BlockInterface *block : qAsConst(m_blocks)) {
        if (stopped)
            break;
        if (full()) {
            qCDebug(lcKestrion) << "too many pages, the rest of the report is left out";
            m_complete = false;
            break;
        }
        // Measured as the markup has it, whatever page number it showed last.
        block->setCurrentPage(0);
        block->setSize(m_size);
        const int height = block->placedByPieces() ? 0 : block->size().height();
        if (!block->placedByPieces() && height <= left) {
            m_parts.append(PagePart{page, 0, height, block, 1});
            left -= height + m_spacing;
        } else {
            // The pieces are placed as the block hands them over: a table
            // lays out and hands over its rows a page at a time.
            int index = 0;
            block->splitInto(left, [&](QSize const &size) {
                if (full())
                    return false;
                const int piece = size.height();
                const int part = index++;
                if (piece > left && pageHasParts())
                    nextPage();
                if (stopped)
                    return false;
                if (piece > pageHeight) {
                    // Taller than a whole page and not divisible any further
                    // (a picture, one line): it gets a page of its own and is
                    // shown smaller, as high as the page.
                    m_parts.append(PagePart{page, part, pageHeight, block, qreal(pageHeight) / piece});
                    left = -m_spacing;
                    return true;
                }
                m_parts.append(PagePart{page, part, piece, block, 1});
                left -= piece + m_spacing;
                return true;
            });
            if (full())
                m_complete = false;
        }
        // Measured and placed, a block lets go of its shaped text until it is painted.
        block->release();
        if (!block->isComplete())
            m_complete = false;
        if (left < 0)
            nextPage();
    }
    for (const int pages = pageCount(); done < pages && !stopped;)
        tell();
    if (stopped)
        m_complete = false;
}

void Content::paint(QPainter *painter, int const &page)
{
    if (m_parts.isEmpty())
        return;
    painter->save();
    const auto first = std::lower_bound(m_parts.cbegin(), m_parts.cend(), page,
                                        [](const PagePart &part, int number) { return part.page < number; });
    auto it = first;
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
    // What the page's blocks shaped to paint it is not kept for later pages.
    for (it = first; it != m_parts.cend() && it->page == page; ++it)
        it->block->release();
}

} // namespace Kestrion
