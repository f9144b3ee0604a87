#pragma once

#include "KestrionMarkupReader_p.h"
#include "KestrionSegmentRows_p.h"

#include <memory>

namespace Kestrion {

class MarkupSource;

// The rows of a table kept as markup: where they stand in the report's
// markup (bytes of its UTF-8 text), and what it takes to read a segment of
// them again as the first reading did: the style defaults, the table's border
// and padding, the element depth and the reader's block budget where the
// segment began.
class TableMarkup : public SegmentRows
{
public:
    TableMarkup(std::shared_ptr<MarkupSource> source, StyleTable const &styles, double border, int padding,
                int depth);
    ~TableMarkup() override;

    QList<TableRow> readRows(int index) const override;
    TableCell *readCell(int index, int begin, int end) const override;

protected:
    SegmentCache &segmentCache() const override;

private:
    std::shared_ptr<MarkupSource> m_source;
    StyleTable m_styles;
    double m_border = 1;
    int m_padding = 5;
    int m_depth = 0;
};

} // namespace Kestrion
