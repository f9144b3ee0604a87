#pragma once

#include <QList>

#include <memory>

namespace Kestrion {

class TableSegment;

// The few segments of rows read again from a report's markup that the report
// keeps, the one used last first: painting a sheet, or laying out the rows of
// one, reads a segment once, and memory holds only a handful.
class SegmentCache
{
public:
    /// Returns the segment of the given owner and index when it is kept, and marks it used last.
    std::shared_ptr<TableSegment> find(void const *owner, int index);
    /// Keeps a segment, letting go of those used longest ago beyond the cache's size.
    void insert(void const *owner, int index, std::shared_ptr<TableSegment> const &segment);
    /// Lets go of every segment of the owner.
    void forget(void const *owner);

private:
    struct Entry
    {
        void const *owner = nullptr;
        int index = 0;
        std::shared_ptr<TableSegment> segment;
    };
    QList<Entry> m_entries;
};

} // namespace Kestrion
