#include "DocumentOutput.h"

#include "ConnectionRunner.h"
#include "FileCopy.h"
#include "FilePermissions.h"
#include "Logging.h"
#include "Message.h"
#include "PrinterFactory.h"
#include "ReportOutput.h"
#include "Session.h"
#include "SystemError.h"
#include "TemporaryFiles.h"
#include "WriteFailure.h"

#include "KestrionOdtWriter.h"
#include "KestrionReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QThread>

#include <cstdio>
#include <memory>

#include <unistd.h>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <sys/stat.h>
#endif

namespace {

QString outputText(const char *text)
{
    return QCoreApplication::translate("DocumentOutput", text);
}

// The sheets of the report laid out for the printer: those of the page's
// layout where that is the printer's already, else laid out now; -1 where
// the user cancelled or the report met one of the renderer's bounds, which
// refused tells.
int layOutFor(Kestrion::Report &report, QPrinter *printer, bool preview, const DocumentOutput::Source &laidOut,
              const DocumentWork::Steps &steps, ReportOutput::Result &refused)
{
    const QSize size = ReportOutput::sheetArea(printer, preview).size();
    if (laidOut.sheets > 0 && laidOut.sheet == size && report.laidOutSheet() == size && report.isComplete())
        return laidOut.sheets;
    const int sheets = ReportOutput::layOut(report, printer, preview, [&steps] { return steps.carryOn(); });
    // Asked once: a cancel that comes after the layout is not a bound met.
    const bool cancelled = !steps.carryOn();
    refused = cancelled ? ReportOutput::Cancelled : ReportOutput::Incomplete;
    return cancelled ? -1 : sheets;
}

// A PDF file ends with its end-of-file marker once it is written whole.
bool isWholePdf(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return false;
    file.seek(qMax<qint64>(0, file.size() - 32));
    return file.readAll().contains("%%EOF");
}

// Why a file of that name cannot replace the one there, before anything is
// written: a file the user may not change stays, as it would where the
// system refused the new one its name; none when nothing stands in the way.
SystemError refusedReplacement(const QString &target)
{
    if (!QFileInfo::exists(target) || ::access(QFile::encodeName(target).constData(), W_OK) == 0)
        return SystemError();
    return SystemError::last();
}

// What a write the printer's PDF engine made failed of, which it does not
// tell: the same file written on at its end fails again for the same cause
// (a full disk, a file size limit), while the engine's file is still there
// and takes its room. None where that write goes through.
SystemError failureOfWriting(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered))
        return SystemError::of(file);
    if (FileCopy::writeAll(file, QByteArray(64 * 1024, '\0')))
        return SystemError();
    return SystemError::of(file);
}

// The bytes the first sheets of the report take in a PDF of the printer's
// page, painted into memory: what a file needs that a full disk cut short
// before its first sheet. -1 where that cannot be painted.
qint64 pdfInMemory(Kestrion::Report &report, QPrinter *printer, int sheets)
{
#ifdef Q_OS_LINUX
    const int memory = ::memfd_create("vestrano-pdf", MFD_CLOEXEC);
    if (memory < 0)
        return -1;
    qint64 size = -1;
    {
        QPrinter probe(QPrinter::ScreenResolution);
        probe.setOutputFormat(QPrinter::PdfFormat);
        probe.setPageLayout(printer->pageLayout());
        probe.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(memory));
        if (ReportOutput::paint(report, &probe, true, sheets, [](int, int) { return true; })
            == ReportOutput::Printed) {
            struct stat status {};
            if (::fstat(memory, &status) == 0)
                size = qint64(status.st_size);
        }
    }
    ::close(memory);
    return size;
#else
    Q_UNUSED(report)
    Q_UNUSED(printer)
    Q_UNUSED(sheets)
    return -1;
#endif
}

// The bytes a whole PDF file of that many sheets needs, estimated from the
// file cut short: the engine writes each sheet as it goes, and the sheets
// begun in the file took its bytes. A file cut before its first sheet (a
// disk without any room) is weighed by its first sheets painted into
// memory. -1 where neither tells.
qint64 neededForPdf(const QString &fileName, int sheets, Kestrion::Report &report, QPrinter *printer)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    static const QByteArray sheet("/Type /Page\n");
    qint64 begun = 0;
    QByteArray tail;
    while (!file.atEnd()) {
        const QByteArray block = tail + file.read(FileCopy::BlockSize);
        if (block.size() == tail.size())
            break;
        for (qsizetype at = block.indexOf(sheet); at >= 0; at = block.indexOf(sheet, at + sheet.size()))
            ++begun;
        // A mark cut by the block's end is found whole in the next; what
        // is kept is too short to hold one already found.
        tail = block.right(sheet.size() - 1);
    }
    if (begun > 0)
        return file.size() * sheets / begun;
    // What the file takes whatever its length (its fonts, its index) and what
    // each sheet adds, from its first sheet and its first few.
    constexpr int few = 4;
    if (sheets <= few)
        return sheets > 0 ? pdfInMemory(report, printer, sheets) : -1;
    const qint64 first = pdfInMemory(report, printer, 1);
    const qint64 firstFew = first > 0 ? pdfInMemory(report, printer, few) : -1;
    if (firstFew < first)
        return -1;
    return first + (firstFew - first) * (sheets - 1) / (few - 1);
}

// The files an export writes on its way, the file beside its target that
// takes the target's name once whole and the OpenDocument text's body in
// the temporary folder, are listed in the data directory before they are
// made (TemporaryFiles "document"), so that the next start removes them
// after a stop at any moment; the list removes them when the export ends,
// however it ends.
const QString ExportWork = QStringLiteral("document");

// A new empty file beside target, of its ending; empty with the cause in
// error where it cannot be made.
QString besideTarget(TemporaryFiles &files, const QString &target, SystemError *error)
{
    const QString ending = QFileInfo(target).suffix().toLower();
    return files.create(target + QStringLiteral(".vestrano-export-XXXXXXXX.") + ending, error);
}

// Gives the finished file beside target the target's name in one step that
// replaces an earlier file of that name: it stays as it was unless the new
// one takes its place. False with the cause in failure where it cannot.
bool giveName(const QString &part, const QString &target, WriteFailure::Place &failure)
{
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    failure.error = SystemError::last();
    qCDebug(lcHelper).noquote() << "export: the file could not take the name" << target << failure.error;
    return false;
}

// The PDF of the report on the printer, written to a file beside target and
// given its name once whole, with the permissions of the file it replaces or
// of a new file; where it fails, failure tells why.
ReportOutput::Result writePdfFile(Kestrion::Report &report, QPrinter *printer, const QString &target,
                                  const DocumentOutput::Source &laidOut, DocumentWork::Steps &steps,
                                  WriteFailure::Place &failure)
{
    ReportOutput::Result refused = ReportOutput::Failed;
    const int sheets = layOutFor(report, printer, true, laidOut, steps, refused);
    if (sheets < 0)
        return refused;

    failure.folder = QFileInfo(target).absolutePath();
    failure.error = refusedReplacement(target);
    if (!failure.error.isNone())
        return ReportOutput::Failed;
    TemporaryFiles files(ExportWork);
    files.begin();
    const QString part = besideTarget(files, target, &failure.error);
    if (part.isEmpty()) {
        qCDebug(lcHelper).noquote() << "export: no file beside" << target << failure.error;
        return ReportOutput::Failed;
    }
    FilePermissions::giveTo(part, target);
    printer->setOutputFileName(part);
    steps.setTotal(sheets);
    ReportOutput::Result result = ReportOutput::paint(report, printer, true, sheets,
                                                      [&steps](int sheet, int) { return steps.step(sheet); });
    // A full disk or a file too large shows as a file cut short.
    if (result == ReportOutput::Printed && !isWholePdf(part)) {
        qCDebug(lcHelper).noquote() << "export: the PDF was not written whole" << part;
        result = ReportOutput::Failed;
        failure.error = failureOfWriting(part);
        failure.needed = neededForPdf(part, sheets, report, printer);
        failure.estimated = true;
    }
    if (result == ReportOutput::Printed && !giveName(part, target, failure))
        result = ReportOutput::Failed;
    return result;
}

// The OpenDocument text of the report, for the printer's page, written to a
// file beside target and given its name once whole, as the PDF is; where it
// fails, failure tells why.
ReportOutput::Result writeOdtFile(Kestrion::Report &report, QPrinter *printer, const QString &target,
                                  const DocumentOutput::Source &laidOut, DocumentWork::Steps &steps,
                                  WriteFailure::Place &failure)
{
    // The text of a page that met one of the renderer's bounds is not whole either.
    ReportOutput::Result refused = ReportOutput::Failed;
    if (layOutFor(report, printer, true, laidOut, steps, refused) < 0)
        return refused;
    failure.folder = QFileInfo(target).absolutePath();
    failure.error = refusedReplacement(target);
    if (!failure.error.isNone())
        return ReportOutput::Failed;
    TemporaryFiles files(ExportWork);
    files.begin();
    Kestrion::OdtWriter::Files written;
    written.body = files.create(QDir::temp().filePath(QStringLiteral("vestrano-body-XXXXXXXX")), &failure.error);
    if (written.body.isEmpty()) {
        failure.folder = QDir::tempPath();
        failure.temporary = true;
        return ReportOutput::Failed;
    }
    written.inPlace = true;
    const QString part = besideTarget(files, target, &failure.error);
    if (part.isEmpty()) {
        qCDebug(lcHelper).noquote() << "export: no file beside" << target << failure.error;
        return ReportOutput::Failed;
    }
    FilePermissions::giveTo(part, target);
    Kestrion::OdtWriter::Failure failed;
    const bool whole = Kestrion::OdtWriter::write(report, printer->pageLayout(), printer->resolution(), part,
                                                  [&steps] { return steps.carryOn(); }, &failed, written);
    // The writer sizes the report's tables for its own pages, and they forget
    // how the report's sheets divide them: a sheet painted now would hold all
    // their rows. The report lays out on no sheet until it is laid out again
    // (the work does so for the preview; cancelled, the preview shows nothing).
    report.layout(QSize());
    // A file that took its name is whole, whenever the cancel came.
    if (whole)
        return giveName(part, target, failure) ? ReportOutput::Printed : ReportOutput::Failed;
    if (!steps.carryOn())
        return ReportOutput::Cancelled;
    failure = WriteFailure::Place{ failed.folder, failed.temporary, SystemError(failed.code, failed.error),
                                   failed.needed };
    return ReportOutput::Failed;
}

} // namespace

DocumentOutput::DocumentOutput(QWidget *window, DocumentWork &work)
    : m_window(window), m_work(work)
{
}

QString DocumentOutput::target(const QString &fileName, const QString &selectedFilter, bool *pdf)
{
    QString target = fileName;
    *pdf = target.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    const bool odt = target.endsWith(QLatin1String(".odt"), Qt::CaseInsensitive);
    if (!*pdf && !odt) {
        // A name without one of our endings takes the chosen filter's.
        const bool odtChosen = selectedFilter.contains(QLatin1String("*.odt"));
        target += odtChosen ? QStringLiteral(".odt") : QStringLiteral(".pdf");
        *pdf = !odtChosen;
    }
    return target;
}

bool DocumentOutput::startExport(const Source &source, const QString &target, bool pdf, const Progress &progress,
                                 const Ended &ended)
{
    if (m_work.isStarted())
        return false;
    // Made here, used by the work: a printer is made on the window's thread.
    Q_ASSERT(QThread::currentThread() == ConnectionRunner::windowThread());
    // The page as the PDF has it: the same size, orientation, margins and
    // units for both.
    auto printer = std::make_shared<QPrinter>(QPrinter::ScreenResolution);
    if (pdf)
        printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageLayout(source.pageLayout);
    const Source laidOut = source;
    // Filled on the work's thread, read here once the work is done.
    auto failure = std::make_shared<WriteFailure::Place>();
    DocumentWork::Output output = [printer, target, pdf, laidOut, failure](Kestrion::Report &report,
                                                                           DocumentWork::Steps &steps) {
        return pdf ? writePdfFile(report, printer.get(), target, laidOut, steps, *failure)
                   : writeOdtFile(report, printer.get(), target, laidOut, steps, *failure);
    };
    DocumentWork::Following following;
    following.progress = progress;
    const Kestrion::Report *lent = source.report;
    QWidget *window = m_window;
    following.ended = [window, target, failure, lent, ended](DocumentWork::Result &done) {
        const Result result = outcome(done, lent);
        if (result.outcome == Outcome::Failed) {
            // The unfinished file is gone: the room is weighed as the user finds it.
            Message::Request request;
            request.icon = QMessageBox::Warning;
            request.textFormat = Qt::PlainText;
            request.text = outputText("Nie udało się zapisać pliku „%1”.").arg(QDir::toNativeSeparators(target));
            if (!failure->folder.isEmpty())
                request.text += QLatin1Char(' ') + WriteFailure::fileReason(*failure);
            Message::show(window, request);
        }
        if (ended)
            ended(result);
    };
    return m_work.start(m_window, request(source, output), following);
}

DocumentOutput::Result DocumentOutput::print(const Source &source)
{
    std::shared_ptr<QPrinter> printer = PrinterFactory::create(Session::instance().currentPrinter());
    if (!printer) {
        Message::warning(m_window, outputText("Nie znaleziono żadnej drukarki. Dokument można obejrzeć "
                                      "w podglądzie albo wyeksportować do pliku."));
        return Result();
    }
    printer->setPageLayout(source.pageLayout);
    const Source laidOut = source;
    DocumentWork::Output output = [printer, laidOut](Kestrion::Report &report, DocumentWork::Steps &steps) {
        ReportOutput::Result refused = ReportOutput::Failed;
        const int sheets = layOutFor(report, printer.get(), false, laidOut, steps, refused);
        if (sheets < 0)
            return refused;
        steps.setTotal(sheets);
        return ReportOutput::paint(report, printer.get(), false, sheets,
                                   [&steps](int sheet, int) { return steps.step(sheet); });
    };
    const Result result = run(source, outputText("Drukowanie stron…"), output);
    if (result.outcome == Outcome::Failed)
        Message::warning(m_window, outputText("Nie udało się wydrukować strony „%1”.").arg(source.pages.caption(source.row)));
    return result;
}

DocumentOutput::Result DocumentOutput::run(const Source &source, const QString &label,
                                           const DocumentWork::Output &output)
{
    return outcome(m_work.run(m_window, label, request(source, output)), source.report);
}

DocumentWork::Request DocumentOutput::request(const Source &source, const DocumentWork::Output &output)
{
    DocumentWork::Request request;
    request.pages = source.pages;
    request.row = source.row;
    request.sheet = source.sheet;
    request.output = output;
    request.report = source.report;
    return request;
}

DocumentOutput::Result DocumentOutput::outcome(const DocumentWork::Result &done, const Kestrion::Report *lent)
{
    Result result;
    if (done.cancelled) {
        result.outcome = Outcome::Cancelled;
        return result;
    }
    if (done.failed) {
        result.outcome = Outcome::PageFailed;
        result.failureCode = done.failureCode;
        result.failure = done.failure;
        return result;
    }
    const bool unreadable = lent ? lent->isUnreadable() : done.unreadable;
    switch (done.output) {
    case ReportOutput::Printed:
        result.outcome = Outcome::Done;
        break;
    case ReportOutput::Incomplete:
        result.outcome = unreadable ? Outcome::Unreadable : Outcome::Incomplete;
        break;
    case ReportOutput::Cancelled:
        result.outcome = Outcome::Cancelled;
        break;
    case ReportOutput::Failed:
        result.outcome = Outcome::Failed;
        break;
    }
    return result;
}
