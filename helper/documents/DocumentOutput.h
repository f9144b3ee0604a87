#pragma once

#include "helper_global.h"

#include "DocumentWork.h"
#include "PageEntries.h"

#include <QPageLayout>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

namespace Kestrion {
class Report;
}

// The output of a page of the document page: printing it and exporting it to
// a PDF file or an OpenDocument text. The work is done by the page's work
// (DocumentWork), beside the window: the page's markup made where the page's
// report does not hold it, the layout for the printer or the file and the
// painting or writing, sheet by sheet. While it prints, the window's thread
// runs the window's events and shows the progress with "Anuluj" once the
// work has taken WorkProgress::Delay; an export is started and the window's
// event loop goes on, the page hearing of its steps and its end. A file is written under a temporary name beside
// it and takes its name only once it is whole: a cancelled or failed export
// leaves no file and the file of that name before it as it was. Every file
// the export writes on its way (that one, the OpenDocument text's body in
// the temporary folder) is listed for removal before it is made
// (TemporaryFiles), so that a stop of the program at any moment leaves none
// after its next start. It takes the permissions of the file it replaces, or
// those of any new file.
//
// The output tells the user what it alone knows (no printer, a file or a
// printout that could not be written, a file with the reason and the place:
// the room needed and free, missing rights, a read-only disk, a missing
// folder, the temporary folder); the page tells of its page (a bound of the
// renderer met, a statement that failed).
class HELPER_EXPORT DocumentOutput
{
public:
    // The page put out.
    struct Source
    {
        PageEntries pages;
        int row = -1;
        // The page set-up of every printer and file: size, orientation, margins.
        QPageLayout pageLayout;
        // The page's report where it holds the page, laid out in sheets
        // sheets of size sheet: lent to the work, which lays it out on sheet
        // again where it laid it out otherwise. Null: the page is made of
        // its entry for the output alone.
        Kestrion::Report *report = nullptr;
        int sheets = 0;
        QSize sheet;
    };

    enum class Outcome {
        Done,
        Cancelled,
        // The page met one of the renderer's bounds, or its markup could not be read.
        Incomplete,
        Unreadable,
        // A statement making the page's markup failed (failureCode, failure).
        PageFailed,
        // Nothing was written, printed, or no printer is installed: told.
        Failed
    };

    struct Result
    {
        Outcome outcome = Outcome::Failed;
        int failureCode = 0;
        QString failure;
    };

    // Output over window, done by work.
    DocumentOutput(QWidget *window, DocumentWork &work);

    // The name a file is written under: fileName where it ends in ".pdf" or
    // ".odt", else with the ending of the chosen filter; pdf tells which.
    static QString target(const QString &fileName, const QString &selectedFilter, bool *pdf);
    // Steps of an export written (from 1) of total (0 while not known).
    using Progress = std::function<void(int done, int total)>;
    using Ended = std::function<void(const Result &result)>;
    // Starts writing the page to target, PDF or OpenDocument text by pdf,
    // and returns at once: the window's event loop goes on while the work
    // writes it. progress and ended are told from that loop; ended once a
    // file that could not be written has been told. False, starting
    // nothing, while an export started before runs.
    bool startExport(const Source &source, const QString &target, bool pdf, const Progress &progress,
                     const Ended &ended);
    // Prints the page on the user's printer (PrinterFactory), one job.
    Result print(const Source &source);

private:
    Q_DISABLE_COPY(DocumentOutput)

    Result run(const Source &source, const QString &label, const DocumentWork::Output &output);
    static DocumentWork::Request request(const Source &source, const DocumentWork::Output &output);
    // What came of the work's output of the page.
    static Result outcome(const DocumentWork::Result &done, const Kestrion::Report *lent);

    QWidget *m_window;
    DocumentWork &m_work;
};
