#pragma once

#include "kestrion_global.h"

#include <QList>
#include <QSize>

class QPainter;

namespace Kestrion {

class BlockInterface;

// A page frame of a report: the paginated content, a header or footer
// repeated on every page, or a watermark drawn beneath everything. A frame
// owns its blocks.
class KESTRION_AUTOTEST_EXPORT FrameInterface
{
public:
    enum Type { WatermarkType = 0, HeaderType = 3, FooterType = 4, ContentType = 5 };

    /// Returns the kind of frame: 0 watermark, 3 header, 4 footer, 5 content.
    virtual int type() const = 0;
    /// Returns 0; kept for frames that may need it.
    virtual int reserved() const;
    /// Gives the frame the area it may use.
    virtual void setSize(QSize const &size) = 0;
    /// Returns the frame's width and the height of its blocks; (0, 0) for content.
    virtual QSize size() const = 0;
    /// Returns the number of pages the frame fills: its last page for content, 1 otherwise.
    virtual int pageCount() const = 0;
    /// Paints the frame's share of one page at the painter's origin.
    virtual void paint(QPainter *painter, int const &page) = 0;
    /// Hands the frame its blocks in markup order; the frame owns them.
    virtual void setBlocks(QList<BlockInterface *> const &blocks) = 0;
    /// Returns false when one of the renderer's bounds left part of the frame's content out.
    virtual bool isComplete() const;
    /// Lets go of everything the frame's blocks shaped (BlockInterface::dropShaped).
    virtual void dropShaped() = 0;

    virtual ~FrameInterface();
};

} // namespace Kestrion
