#pragma once

#include "KestrionSegmentRows_p.h"

#include <memory>

namespace Kestrion {

class ContentSource;

// The rows of a table of typed content: where they stand among the content's
// encoded elements, read again a segment (or a cell) at a time as the first
// reading read them: under the table's border and padding, with the block
// budget where the segment began.
class ContentRows : public SegmentRows
{
public:
    ContentRows(std::shared_ptr<ContentSource> source, double border, int padding);
    ~ContentRows() override;

    QList<TableRow> readRows(int index) const override;
    TableCell *readCell(int index, int begin, int end) const override;

protected:
    SegmentCache &segmentCache() const override;

private:
    std::shared_ptr<ContentSource> m_source;
    double m_border = 1;
    int m_padding = 5;
};

} // namespace Kestrion
