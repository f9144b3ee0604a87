/*
 * Reads a segment of a table's rows, or a single cell, again by cutting its bytes from the shared
 * markup source and parsing them with the stored styles, border, padding and depth.
 */
#include "KestrionTableMarkup_p.h"

#include "KestrionMarkupSource_p.h"
#include "KestrionTableSegment_p.h"

namespace Kestrion {

TableMarkup::TableMarkup(std::shared_ptr<MarkupSource> source, StyleTable const &styles, double border,
                         int padding, int depth)
    : m_source(std::move(source))
    , m_styles(styles)
    , m_border(border)
    , m_padding(padding)
    , m_depth(depth)
{
}

TableMarkup::~TableMarkup()
{
    // The source may outlive this table, so its cache must not keep entries under this pointer.
    m_source->cache().forget(this);
}

QList<TableRow> TableMarkup::readRows(int index) const
{
    const Segment &segment = segments().at(index);
    return MarkupReader::readRows(m_source->text().mid(segment.begin, segment.end - segment.begin), m_styles,
                                  m_border, m_padding, m_depth, segment.budget);
}

TableCell *TableMarkup::readCell(int index, int begin, int end) const
{
    const Segment &segment = segments().at(index);
    // Cell offsets count from the segment's start: begin 40 in a segment at 1000 reads from 1040.
    return MarkupReader::readCell(m_source->text().mid(segment.begin + begin, end - begin), m_styles, m_border,
                                  m_padding, m_depth);
}

SegmentCache &TableMarkup::segmentCache() const
{
    return m_source->cache();
}

} // namespace Kestrion
