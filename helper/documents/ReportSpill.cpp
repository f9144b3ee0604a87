#include "ReportSpill.h"

#include "ReportEnvelope.h"

ReportSpill::ReportSpill(QByteArray *report)
    : m_report(report)
{
}

bool ReportSpill::operator()(QString &markup) const
{
    if (!m_report || markup.size() < SpilledChars)
        return false;
    ReportEnvelope::appendUtf8(*m_report, markup);
    // The text's room is kept for the next piece.
    markup.resize(0);
    return true;
}
