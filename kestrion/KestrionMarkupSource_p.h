#pragma once

#include "KestrionSegmentCache_p.h"

#include <QByteArray>
#include <QString>

namespace Kestrion {

// The markup of a report as the reader prepared it, kept once as UTF-8 text:
// tables kept as markup read their rows from it again. It also keeps the
// few segments of rows read again last.
class MarkupSource
{
public:
    /// Keeps the prepared markup, UTF-8 text.
    explicit MarkupSource(QByteArray const &prepared);

    /// Returns the markup as UTF-8 text.
    QByteArray const &text() const { return m_text; }
    /// Returns the offset in the UTF-8 text of an offset in characters (UTF-16 units, as the stream
    /// reader counts them); offsets asked for in increasing order take one pass.
    qint64 byteOffset(qint64 units);
    /// Returns the segments of rows read again last.
    SegmentCache &cache() { return m_cache; }

private:
    QByteArray m_text;
    qint64 m_bytes = 0;
    qint64 m_units = 0;
    SegmentCache m_cache;
};

} // namespace Kestrion
