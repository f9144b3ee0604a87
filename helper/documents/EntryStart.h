#pragma once

#include "helper_global.h"

#include "PageStart.h"

#include "KestrionReportContent.h"

#include <functional>

// The first page of a document's list made while the list is still read:
// the document page shows the first sheet of a list of thousands of pages
// (the cards of a register) from the maker that makes that page, as soon as
// the list gives its first entry, not once the whole list is read.
//
// Whoever waits for it (the document page's work, around the document's
// entries) lives on the thread that lists the entries. The list
// (PageEntries) makes its first typed kept entry at once when it is added,
// under a PageStart of the waiter's taker, so that a long page offers its
// start as it is written, and then offers the page made whole
// (PageStart::offerWhole). A first page written whole before it is added
// is offered as the list holds it once a second is added (offerWrapped).
// Only the first entry is made or offered so: the offers of other pages
// written while the list is read are not taken.
class HELPER_EXPORT EntryStart
{
public:
    // Waits for the first page of the entries listed on this thread while it lives.
    explicit EntryStart(const PageStart::Taker &taker);
    ~EntryStart();
    EntryStart(const EntryStart &) = delete;
    EntryStart &operator=(const EntryStart &) = delete;

    // True while the first page listed on this thread is waited for.
    static bool wanted();
    // Makes the first page listed with `make` and offers it, its start as it
    // is written and then the whole page; once for each waiter. The page
    // made, which the list holds for the page's report; empty where none
    // is waited for.
    static Kestrion::ReportContent offer(const std::function<Kestrion::ReportContent()> &make);
    // Offers the first page listed, written whole and held in its envelope
    // (PageStart::offerWrapped); once for each waiter.
    static void offerWrapped(const Kestrion::ReportContent &report);

private:
    PageStart::Taker m_taker;
    EntryStart *m_outer = nullptr;
    bool m_offered = false;
};
