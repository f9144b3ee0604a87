/*
 * Keys the report's segment cache by this object's address and the segment index, to tell its
 * segments from other tables'.
 */
#include "KestrionSegmentRows_p.h"

#include "KestrionSegmentCache_p.h"
#include "KestrionTableSegment_p.h"

namespace Kestrion {

SegmentRows::~SegmentRows() = default;

std::shared_ptr<TableSegment> SegmentRows::cached(int index) const
{
    return segmentCache().find(this, index);
}

void SegmentRows::cache(int index, std::shared_ptr<TableSegment> const &segment) const
{
    segmentCache().insert(this, index, segment);
}

void SegmentRows::dropShaped()
{
    segmentCache().forget(this);
    for (const Segment &segment : qAsConst(m_segments)) {
        // Segments with header rows stay read and lose only what their cells shaped.
        if (segment.kept)
            segment.kept->dropShaped();
    }
}

} // namespace Kestrion
