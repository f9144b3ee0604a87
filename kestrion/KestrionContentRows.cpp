/*
 * Reads a table's segments or single cells again by handing their offsets, with the table's border
 * and padding, to ContentReader.
 */
#include "KestrionContentRows_p.h"

#include "KestrionContentReader_p.h"
#include "KestrionContentSource_p.h"
#include "KestrionTableSegment_p.h"

namespace Kestrion {

ContentRows::ContentRows(std::shared_ptr<ContentSource> source, double border, int padding)
    : m_source(std::move(source))
    , m_border(border)
    , m_padding(padding)
{
}

ContentRows::~ContentRows()
{
    // The cache belongs to the source and can outlive this table, so its entries must go first.
    m_source->cache().forget(this);
}

QList<TableRow> ContentRows::readRows(int index) const
{
    const Segment &segment = segments().at(index);
    return ContentReader::readRows(m_source, segment.begin, segment.end, m_border, m_padding, segment.budget);
}

TableCell *ContentRows::readCell(int index, int begin, int end) const
{
    const Segment &segment = segments().at(index);
    // The offsets count from the segment's start: 40 in a segment beginning at 1000 is 1040.
    return ContentReader::readCell(m_source, segment.begin + begin, segment.begin + end, m_border, m_padding);
}

SegmentCache &ContentRows::segmentCache() const
{
    return m_source->cache();
}

} // namespace Kestrion
