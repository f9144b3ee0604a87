/*
 * Answers tests from a report's private reader and content source, holding the markup source by
 * shared pointer while its text is taken.
 */
#include "KestrionReportProbe_p.h"

#include "KestrionContent_p.h"
#include "KestrionMarkupReader_p.h"
#include "KestrionMarkupSource_p.h"
#include "KestrionReport.h"

namespace Kestrion {

QString ReportProbe::markup(Report const &report)
{
    const std::shared_ptr<MarkupSource> source = report.m_reader->source();
    // Without a source this is a null string, otherwise a decoded copy.
    return source ? QString::fromUtf8(source->text()) : QString();
}

QByteArray ReportProbe::keptText(Report const &report)
{
    const std::shared_ptr<MarkupSource> source = report.m_reader->source();
    return source ? source->text() : QByteArray();
}

bool ReportProbe::keepsContent(Report const &report)
{
    return bool(report.m_contentSource);
}

#ifdef VESTRANO_TEST_SEAMS
void ReportProbe::setSheetBound(int sheets)
{
    // Set without a report, so not tied to one.
    Content::setPageBound(sheets);
}
#endif

} // namespace Kestrion
