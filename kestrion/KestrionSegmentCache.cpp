#include "KestrionSegmentCache_p.h"

#include "KestrionTableSegment_p.h"

namespace Kestrion {

namespace {
// A sheet's rows come from two or three segments; a few more cost little.
constexpr int maxSegments = 4;
// Cells of segments kept beyond the one used last.
constexpr qsizetype maxCells = 16384;
}

std::shared_ptr<TableSegment> SegmentCache::find(void const *owner, int index)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).owner == owner && m_entries.at(i).index == index) {
            if (i > 0)
                m_entries.move(i, 0);
            return m_entries.first().segment;
        }
    }
    return nullptr;
}

void SegmentCache::insert(void const *owner, int index, std::shared_ptr<TableSegment> const &segment)
{
    m_entries.prepend(Entry{owner, index, segment});
    qsizetype cells = m_entries.first().segment->placed().size();
    for (qsizetype i = 1; i < m_entries.size(); ++i) {
        cells += m_entries.at(i).segment->placed().size();
        if (i >= maxSegments || cells > maxCells) {
            m_entries.resize(i);
            break;
        }
    }
}

void SegmentCache::forget(void const *owner)
{
    m_entries.removeIf([owner](const Entry &entry) { return entry.owner == owner; });
}

} // namespace Kestrion
