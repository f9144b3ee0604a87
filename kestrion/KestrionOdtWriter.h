#pragma once

#include "kestrion_global.h"

#include <QPageLayout>
#include <QString>

#include <functional>

namespace Kestrion {

class Report;

// Writes a report as an OpenDocument text (ODF 1.2) from its own blocks:
// its page size, orientation and margins, header and footer with the page
// number, tables with their column widths, frames and spans, tables inside
// their cells, texts with their font size, weight, style and alignment,
// check boxes as "☐" and "☒", page breaks. Pictures and diagnostic boxes
// are left out. A table kept as markup is read one segment at a time and
// the document body goes through a temporary file, so a report of any
// length is written in bounded memory. What one of the renderer's bounds
// left out of the report (Report::isComplete) is left out here too.
class KESTRION_EXPORT OdtWriter
{
public:
    /// Why a write that was not cancelled failed: the folder of the file that could not be written
    /// (the temporary folder, where the body of the document goes first, or the file's own), the
    /// system's text of the failure (empty when it gave none) and the bytes that file needed in
    /// all (-1 when unknown; an estimate where the writing stopped before its end).
    struct Failure
    {
        QString folder;
        bool temporary = false;
        QString error;
        qint64 needed = -1;
        /// The system's error number of the failure (errno), taken where it failed; 0 when none.
        int code = 0;
    };

    /// Where the writing puts its files.
    struct Files
    {
        /// An empty file the caller made for the body of the document, which goes there first; empty:
        /// a temporary file of the writer's own in the temporary folder.
        QString body;
        /// The file is one the caller made for this write and gives its final name itself: the
        /// package is written into it in place, where otherwise it goes to a file of its own beside
        /// it and takes its name once whole.
        bool inPlace = false;
    };

    /// Writes report, laid out for page at resolution (dots per inch, the device units of its
    /// lengths), to fileName; returns false when the file could not be written whole.
    static bool write(Report &report, QPageLayout const &page, int const &resolution, QString const &fileName);
    /// The same, asking carryOn between segments of a table's rows whether to go on; where it says
    /// no, the writing stops, nothing is written to fileName and write returns false. A write
    /// that failed otherwise tells why in failure, when given.
    static bool write(Report &report, QPageLayout const &page, int const &resolution, QString const &fileName,
                      std::function<bool()> const &carryOn, Failure *failure = nullptr);
    /// The same, with its files where files says.
    static bool write(Report &report, QPageLayout const &page, int const &resolution, QString const &fileName,
                      std::function<bool()> const &carryOn, Failure *failure, Files const &files);
};

} // namespace Kestrion
