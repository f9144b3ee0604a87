#pragma once

#include "Document.h"

#include "KestrionReportContent.h"

#include <QSize>
#include <QString>

// The first page of a list of typed pages as the document page shows it
// while the list is still read (EntryStart): the start that page offers as
// it is written, or the page offered whole, taken as the document page
// takes it. A measure of how much of the register the list reads before
// its first page shows, beside how much it reads whole, counted in steps of
// SQLite's machine on the default connection.
class ListStart
{
public:
    struct Taken
    {
        // What was shown; empty where nothing was offered before the list ended.
        Kestrion::ReportContent content;
        // The steps from the start of the listing until it was taken, and
        // of the whole listing (the first page made once, by the list).
        qint64 steps = -1;
        qint64 listSteps = -1;
    };
    // Lists the document's entries of the values, waiting for its first page
    // laid out on sheets of the given size.
    static Taken of(Document &document, const Document::Values &values, const QSize &sheet);
    // True when the first page shown while the list was read gives the
    // first sheet of the whole first page of entries(values), pixel for
    // pixel; otherwise false with the reason in `why`. The figures taken go
    // to `taken` where given.
    static bool givesFirstSheet(Document &document, const Document::Values &values, const QSize &sheet,
                                QString *why, Taken *taken = nullptr);
};
