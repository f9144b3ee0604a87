/*
 * Prints a report in two steps: it is laid out in the size sheetArea gives, then its sheets are
 * painted by one QPainter moved to that area's corner. Both steps must get the same printer and
 * preview flag, or the sheets are painted in another area than they were laid out for. A layout
 * cut short comes back as -1 and ends print before a job is opened.
 */
#include "ReportOutput.h"

#include "KestrionReport.h"

#include <QPainter>
#include <QPrinter>

// On a printer, a page 4800 wide and a device width of 4780 give dx 20: the area starts at 21 and
// is 4758 wide. The extra 1 and 2 keep a pixel free at the edges.
QRect ReportOutput::sheetArea(QPrinter *printer, bool preview)
{
    const QRect page = printer->pageRect(QPrinter::DevicePixel).toRect();
    if (preview)
        return QRect(1, 1, page.width() - 2, page.height() - 2);
    // A painter on the printer starts with the viewport of the device's size.
    const int dx = page.width() - printer->width();
    const int dy = page.height() - printer->height();
    return QRect(dx + 1, dy + 1, printer->width() - dx - 2, printer->height() - dy - 2);
}

ReportOutput::Result ReportOutput::print(Kestrion::Report &report, QPrinter *printer, bool preview,
                                         const Progress &progress)
{
    if (!printer || !printer->isValid())
        return Failed;
    const int sheets = layOut(report, printer, preview);
    return sheets < 0 ? Incomplete : paint(report, printer, preview, sheets, progress);
}

int ReportOutput::layOut(Kestrion::Report &report, QPrinter *printer, bool preview)
{
    const int sheets = report.layout(sheetArea(printer, preview).size());
    return report.isComplete() ? sheets : -1;
}

int ReportOutput::layOut(Kestrion::Report &report, QPrinter *printer, bool preview,
                         const std::function<bool()> &carryOn)
{
    const int sheets = report.layout(sheetArea(printer, preview).size(), [&carryOn](int) { return carryOn(); });
    // carryOn is asked once more here, so that a stop arriving with the last sheet also gives -1.
    return report.isComplete() && carryOn() ? sheets : -1;
}

ReportOutput::Result ReportOutput::paint(Kestrion::Report &report, QPrinter *printer, bool preview,
                                         int sheets, const Progress &progress)
{
    if (!printer || !printer->isValid())
        return Failed;
    const QRect area = sheetArea(printer, preview);
    printer->setDocName(QStringLiteral("Vestrano"));
    QPainter painter;
    if (!painter.begin(printer))
        return Failed;
    painter.translate(area.topLeft());
    for (int sheet = 0; sheet < sheets; ++sheet) {
        // begin() has already opened the first page: three sheets need two newPage() calls.
        if (sheet > 0)
            printer->newPage();
        report.paintSheet(&painter, sheet);
        if (progress && !progress(sheet + 1, sheets)) {
            // What was painted is thrown away where the printer allows it.
            printer->abort();
            // Comes after abort(), as ending the painter would finish the job.
            painter.end();
            return Cancelled;
        }
    }
    painter.end();
    return Printed;
}
