/*
 * Keeps a chain of waiters for each thread, the innermost in front, and hands the first listed
 * page to that one's taker. Both offers ask wanted() first and then mark the waiter as served, so
 * a second offer does nothing.
 */
#include "EntryStart.h"

namespace {

// The innermost waiter on this thread.
thread_local EntryStart *waitingFirst = nullptr;

} // namespace

EntryStart::EntryStart(const PageStart::Taker &taker)
    : m_taker(taker)
    , m_outer(waitingFirst)
{
    waitingFirst = this;
}

EntryStart::~EntryStart()
{
    waitingFirst = m_outer;
}

bool EntryStart::wanted()
{
    return waitingFirst && !waitingFirst->m_offered && waitingFirst->m_taker;
}

Kestrion::ReportContent EntryStart::offer(const std::function<Kestrion::ReportContent()> &make)
{
    if (!wanted())
        return Kestrion::ReportContent();
    // Set before make runs, so that an entry listed while the page is made finds wanted() false.
    waitingFirst->m_offered = true;
    const PageStart start(waitingFirst->m_taker);
    const Kestrion::ReportContent body = make();
    if (!body.isEmpty())
        PageStart::offerWhole(body);
    return body;
}

void EntryStart::offerWrapped(const Kestrion::ReportContent &report)
{
    if (!wanted())
        return;
    waitingFirst->m_offered = true;
    const PageStart start(waitingFirst->m_taker);
    PageStart::offerWrapped(report);
}
