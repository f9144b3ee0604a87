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
    Kestrion::Report shown;
    shown.setContent(start.content);
    shown.layout(sheet);
    const PageEntries pages = document.entries(values);
    Kestrion::Report whole;
    pages.setOn(whole, 0);
    whole.layout(sheet);
    if (DocumentHead::firstSheet(shown, sheet) != DocumentHead::firstSheet(whole, sheet)) {
        *why = QStringLiteral("the sheet shown differs from the first page's first sheet");
        return false;
    }
    return true;
}
