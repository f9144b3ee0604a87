/*
 * Keeps a per-thread chain of waiting objects, linked through m_outer, and passes each offer to
 * the innermost one's taker until that returns true. The objects must therefore be destroyed in
 * reverse order of construction, on the thread that made them.
 */
#include "PageStart.h"

#include "ReportEnvelope.h"

#include "KestrionContentWriter.h"

#include <utility>

namespace {

// The innermost start waited for on this thread.
thread_local PageStart *waiting = nullptr;

} // namespace

PageStart::PageStart(const Taker &taker)
    : m_taker(taker)
    , m_outer(waiting)
{
    waiting = this;
}

PageStart::~PageStart()
{
    waiting = m_outer;
}

bool PageStart::wanted()
{
    return waiting && !waiting->m_taken && waiting->m_taker;
}

void PageStart::offer(Kestrion::ReportContent &&body)
{
    if (!wanted())
        return;
    // The body arrives with its frame still open; it has to end before wrap begins the footer's
    // frame.
    Kestrion::ContentWriter ended(std::move(body));
    ended.endFrame();
    waiting->m_taken = waiting->m_taker(ReportEnvelope::wrap(ended.takeContent()), false);
}

void PageStart::offerWhole(const Kestrion::ReportContent &body)
{
    if (!wanted())
        return;
    waiting->m_taken = waiting->m_taker(ReportEnvelope::wrap(Kestrion::ReportContent(body)), true);
}

void PageStart::offerWrapped(const Kestrion::ReportContent &report)
{
    if (!wanted())
        return;
    waiting->m_taken = waiting->m_taker(report, true);
}
