#include "ListSpill.h"

#include "ReportEnvelope.h"

namespace {

// The characters of text a layout holds before they go into the report.
const qsizetype SpilledChars = 256 * 1024;

} // namespace

ListSpill::ListSpill(QByteArray *report)
    : m_report(report)
{
}

void ListSpill::operator()(QString &markup) const
{
    if (!m_report || markup.size() < SpilledChars)
        return;
    ReportEnvelope::appendUtf8(*m_report, markup);
    // The text's room is kept for the next piece.
    markup.resize(0);
}
