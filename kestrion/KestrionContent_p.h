#pragma once

#include "KestrionFrameInterface_p.h"
#include "KestrionPagePart_p.h"

namespace Kestrion {

// The page body: cuts its blocks into pages, with a gap after every piece.
class KESTRION_AUTOTEST_EXPORT Content : public FrameInterface
{
public:
    Content();
    ~Content() override;

    /// Sets the vertical gap after every piece placed on a page.
    void setSpacing(int const &spacing);
    /// Returns the pieces placed by the last pagination, in order.
    QList<PagePart> parts() const { return m_parts; }
    /// Returns the blocks, in markup order.
    QList<BlockInterface *> blocks() const { return m_blocks; }
    /// Paginates the blocks for pages of the given size, as setSize does, and calls pageDone with
    /// the number of every page as soon as no more pieces come on it, in order: a page can be
    /// painted while the blocks after it are still being laid out. Where pageDone returns false
    /// the pagination stops there, incomplete.
    void layOut(QSize const &size, std::function<bool(int)> const &pageDone);

    /// The bound of pages a pagination stops at (100,000); the tests set a smaller one, 0 for the
    /// usual.
    static void setPageBound(int pages);
    static int pageBound();

    /// Returns false when the last pagination met the bound of pages, found no room at all or
    /// holds a block that a bound left incomplete.
    bool isComplete() const override;
    int type() const override;
    void setSize(QSize const &size) override;
    QSize size() const override;
    int pageCount() const override;
    void paint(QPainter *painter, int const &page) override;
    void setBlocks(QList<BlockInterface *> const &blocks) override;
    void dropShaped() override;

private:
    void paginate(std::function<bool(int)> const &pageDone);

    QSize m_size{0, 0};
    QList<BlockInterface *> m_blocks;
    QList<PagePart> m_parts;
    int m_spacing = 5;
    bool m_complete = true;
};

} // namespace Kestrion
