#pragma once

#include "helper_global.h"

#include "KestrionReportContent.h"

#include <functional>

// The start of a typed page offered while the page is still being written:
// the first sheet of a long page is laid out from the first part of the one
// reading that makes the whole page, not from a second reading of its first
// rows. A page's maker offers its body so far (PageContent::offerStart)
// between the rows of its tables, as they grow; whoever waits for the start
// of the pages made on this thread (the document page's work) lays each
// offer out until one gives the first sheet of the whole page, and takes no
// more offers after that.
//
// A start gives the whole page's first sheet where it runs past that sheet
// and no table cut there sizes its columns by the rows still to come: a
// maker offers only the starts of tables that ask each column's width.
//
// A whole page may be offered too (offerWhole): the first page of a list
// made while the list is still read (EntryStart), whose first sheet is the
// whole page's however short it is.
class HELPER_EXPORT PageStart
{
public:
    // Takes an offered start (a whole report: the body so far in
    // ReportEnvelope's frames), `whole` where it is the whole page; true
    // once it gave the first sheet and no more offers are wanted.
    using Taker = std::function<bool(const Kestrion::ReportContent &start, bool whole)>;

    // Waits for the starts of the pages made on this thread while it lives.
    explicit PageStart(const Taker &taker);
    ~PageStart();
    PageStart(const PageStart &) = delete;
    PageStart &operator=(const PageStart &) = delete;

    // True while a start made on this thread is waited for.
    static bool wanted();
    // Offers the start of the page being made (a page's body so far, its
    // frame not yet ended, apart from the page's own: ContentWriter::
    // contentEndingTables), taken over to be ended and wrapped in place.
    static void offer(Kestrion::ReportContent &&body);
    // Offers the whole page made (PageContent::takeBody), which its maker
    // keeps: the offer, laid out for the first sheet and let go, is a copy.
    static void offerWhole(const Kestrion::ReportContent &body);
    // Offers a whole page already in its envelope, as its holder keeps it:
    // laid out for the first sheet, it is shared, not copied.
    static void offerWrapped(const Kestrion::ReportContent &report);

private:
    Taker m_taker;
    PageStart *m_outer = nullptr;
    bool m_taken = false;
};
