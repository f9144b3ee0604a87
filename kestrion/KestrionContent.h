#pragma once

#include "KestrionFrameInterface.h"
#include "KestrionPagePart.h"

namespace Kestrion {

// The page body: cuts its blocks into pages, with a gap after every piece.
class KESTRION_EXPORT Content : public FrameInterface
{
public:
    Content();
    ~Content() override;

    /// Sets the vertical gap after every piece placed on a page.
    void setSpacing(int const &spacing);
    /// Returns false when the last pagination met the bound of pages and left content out.
    bool isComplete() const { return m_complete; }
    /// Returns the pieces placed by the last pagination, in order.
    QList<PagePart> parts() const { return m_parts; }

    int type() const override;
    void setSize(QSize const &size) override;
    QSize size() const override;
    int pageCount() const override;
    void paint(QPainter *painter, int const &page) override;
    void setBlocks(QList<BlockInterface *> const &blocks) override;

private:
    void paginate();

    QSize m_size{0, 0};
    QList<BlockInterface *> m_blocks;
    QList<PagePart> m_parts;
    int m_spacing = 5;
    bool m_complete = true;
};

} // namespace Kestrion
