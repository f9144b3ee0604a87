/*
 * Measures how early a register's first page can be shown. A callback alive during the listing
 * keeps an offered page that fills enough sheets, with the database steps counted so far; the
 * count taken after the listing has the same starting point. The check then compares the kept
 * start with the finished page.
 */
#include "ListStart.h"

#include "DocumentHead.h"

#include "EntryStart.h"
#include "PageEntries.h"
#include "StatementSteps.h"

#include "KestrionReport.h"

#include <QImage>

ListStart::Taken ListStart::of(Document &document, const Document::Values &values, const QSize &sheet)
{
    Taken taken;
    const StatementSteps steps;
    {
        // As the document work lays an offer out: two sheets at most; the
        // page offered whole gives its first sheet however short it is.
        const EntryStart waited([&](const Kestrion::ReportContent &offered, bool whole) {
            Kestrion::Report report;
            report.setContent(offered);
            // A partial offer that lays out on one sheet is answered false; a whole one needs a
            // single sheet, and giving none it is answered true with the content left empty.
            if (report.layout(sheet, [](int index) { return index < 1; }) < (whole ? 1 : 2))
                return whole;
            taken.content = offered;
            taken.steps = steps.count();
            return true;
        });
        const PageEntries pages = document.entries(values);
        if (!pages.isEmpty())
            pages.content(0);
    }
    taken.listSteps = steps.count();
    return taken;
}

bool ListStart::givesFirstSheet(Document &document, const Document::Values &values, const QSize &sheet,
                                QString *why, Taken *taken)
{
    const Taken start = of(document, values, sheet);
    if (taken)
        *taken = start;
    if (start.content.isEmpty()) {
        *why = QStringLiteral("no first page was shown while the list was read");
        return false;
    }
    return DocumentHead::showsFirstSheet(start.content, document, values, sheet, 1, why);
}
