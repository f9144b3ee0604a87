#include "KestrionMarkupSource_p.h"

namespace Kestrion {

MarkupSource::MarkupSource(QByteArray const &prepared)
    : m_text(prepared)
{
}

qint64 MarkupSource::byteOffset(qint64 units)
{
    if (units < m_units) {
        m_bytes = 0;
        m_units = 0;
    }
    // Every sequence of the UTF-8 text is one UTF-16 unit, but four bytes are two.
    const qint64 size = m_text.size();
    const char *data = m_text.constData();
    while (m_units < units && m_bytes < size) {
        const uchar lead = uchar(data[m_bytes]);
        if (lead < 0x80) {
            m_bytes += 1;
            m_units += 1;
        } else if ((lead >> 5) == 0x6) {
            m_bytes += 2;
            m_units += 1;
        } else if ((lead >> 4) == 0xe) {
            m_bytes += 3;
            m_units += 1;
        } else {
            m_bytes += 4;
            m_units += 2;
        }
    }
    return qMin(m_bytes, size);
}

} // namespace Kestrion
