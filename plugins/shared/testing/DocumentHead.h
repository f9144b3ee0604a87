#pragma once

#include "Document.h"
#include "DocumentWork.h"

#include "KestrionReportContent.h"

#include <QImage>
#include <QSize>
#include <QString>

// A document's head (Document::headPage) beside the whole first page it
// stands for, both made on the default connection: whether the document
// page would show the head's first sheet, whether that sheet is the whole
// page's first sheet pixel for pixel, and how many steps of SQLite's
// machine making the head takes, a measure of how much of the register it
// reads that does not depend on the machine's speed.
namespace Kestrion {
class Report;
}

class DocumentHead
{
public:
    // Sheet 1 of a report laid out on sheets of the given size, painted on
    // white.
    static QImage firstSheet(Kestrion::Report &report, const QSize &sheet);
    // The head of the values of the rows the document page asks for, laid
    // out on sheets of the given size as the document page lays it out first. True when the page would show its
    // first sheet, and that sheet equals sheet 1 of the whole first page of
    // entries(values); otherwise false with the reason in `why`.
    static bool sameFirstSheet(Document &document, const Document::Values &values, const QSize &sheet,
                               QString *why);
    // The head is the start of the whole page's markup, its last table
    // closed after the rows it holds.
    static bool isStartOf(const QString &head, const QString &whole);
    // The steps SQLite's machine takes on the default connection while the
    // head of the values and of `rows` rows is made.
    static qint64 steps(Document &document, const Document::Values &values,
                        int rows = DocumentWork::DocumentHeadRows);
    // The steps SQLite's machine takes on the default connection while the
    // whole first page of the values is made (none where there is no page).
    static qint64 pageSteps(Document &document, const Document::Values &values);
    // The head of the values and of `rows` rows made on each of two
    // registers (files, opened in turn on the default connection): true when
    // it takes at most `growth` times the steps on the larger that it takes
    // on the smaller; otherwise false with both counts in `why`. A head of
    // few rows costs little more than what it reads to find them.
    static bool stepsGrowAtMost(Document &document, const Document::Values &values, const QString &smaller,
                                const QString &larger, int growth, QString *why,
                                int rows = DocumentWork::DocumentHeadRows);

    // The start a typed first page offers while it is written (PageStart),
    // taken as the document page takes it: the first offer that lays out
    // past its first sheet on sheets of the given size. Its content (empty
    // where no offer gave the first sheet), the steps of SQLite's machine
    // from the listing of the entries until it was taken, and those of the
    // whole first page.
    struct Start
    {
        Kestrion::ReportContent content;
        qint64 steps = -1;
        qint64 pageSteps = -1;
    };
    static Start typedStart(Document &document, const Document::Values &values, const QSize &sheet);
    // True when the typed first page's start gives the first sheet, equal to
    // sheet 1 of the whole first page; otherwise false with the reason in `why`.
    static bool startGivesFirstSheet(Document &document, const Document::Values &values, const QSize &sheet,
                                     QString *why);
    // True when the content shown early, laid out on sheets of the given
    // size, gives sheet 1 of the whole first page of entries(values), which
    // lays out on at least `leastSheets` sheets; otherwise false with the
    // reason in `why`.
    static bool showsFirstSheet(const Kestrion::ReportContent &shown, Document &document,
                                const Document::Values &values, const QSize &sheet, int leastSheets, QString *why);
};
