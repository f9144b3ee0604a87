#pragma once

#include "KestrionBlockLook_p.h"
#include "KestrionReportContent.h"
#include "KestrionSegmentCache_p.h"

#include <QByteArray>
#include <QVector>

namespace Kestrion {

class CellStyle;
class ContentData;

// The typed content of a report as the report keeps it, shared with the
// caller's copy: tables of the content read their rows from it again. It
// also keeps the few segments of rows read again last, and each paragraph
// look as its text blocks take it, made once.
class ContentSource
{
public:
    explicit ContentSource(ReportContent const &content);

    /// Returns the encoded elements.
    QByteArray const &bytes() const;
    /// Returns the look of the paragraph style of the number; the usual look for no such style.
    TextLook const &textLook(int number);
    /// Returns the look of the cell style of the number in a table of the border and padding.
    CellLook cellLook(int number, double tableBorder, int tablePadding) const;
    /// Returns the segments of rows read again last.
    SegmentCache &cache() { return m_cache; }

private:
    ContentData const &data() const;

    ReportContent m_content;
    QVector<TextLook> m_textLooks;
    QVector<bool> m_textLooked;
    SegmentCache m_cache;
};

} // namespace Kestrion
