#pragma once

#include "helper_global.h"

#include <QRect>

#include <functional>

class QPrinter;

namespace Kestrion {
class Report;
}

// A report painted on a printer or into a PDF file sheet by sheet, in the
// page geometry of Kestrion::Report::print. The report is laid out before
// the printer is touched, so that a report that met one of the renderer's
// bounds is refused whole rather than printed with content left out; a
// progress callback hears of every sheet and can stop the work.
class HELPER_EXPORT ReportOutput
{
public:
    enum Result {
        Printed,     // every sheet went to the printer
        Incomplete,  // the report met a bound (Report::isComplete): nothing printed
        Cancelled,   // the progress callback stopped it
        Failed       // the printer is invalid or could not be opened
    };
    // Told the sheet just painted (from 1) and the number of sheets; false stops the work.
    using Progress = std::function<bool(int sheet, int sheets)>;

    // Where a sheet of the report goes on the printer's painter: the size the
    // report is laid out in and, as the top-left corner, the drawing origin.
    // With preview (a preview or a PDF file) the printer's page rectangle;
    // otherwise the size and origin corrected by a real printer's unprintable
    // margins.
    static QRect sheetArea(QPrinter *printer, bool preview);
    // Lays the report out on the printer's sheets and paints them one by one.
    static Result print(Kestrion::Report &report, QPrinter *printer, bool preview,
                        const Progress &progress = Progress());
    // The two halves of print. Lays the report out for the printer: the
    // number of sheets, or -1 when the report met one of the renderer's bounds.
    static int layOut(Kestrion::Report &report, QPrinter *printer, bool preview);
    // The same, asking carryOn after every sheet whether to go on; -1 also
    // where it said no.
    static int layOut(Kestrion::Report &report, QPrinter *printer, bool preview,
                      const std::function<bool()> &carryOn);
    // Paints the sheets of the report's last layout, made by layOut for the printer.
    static Result paint(Kestrion::Report &report, QPrinter *printer, bool preview, int sheets,
                        const Progress &progress = Progress());
};
