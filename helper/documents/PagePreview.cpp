#include "PagePreview.h"

#include "Logging.h"
#include "ReportOutput.h"

#include "KestrionReport.h"

#include <QPrinter>
#include <QTimer>

namespace {

// How often the view looks at the layout behind the first sheet it shows, in milliseconds.
constexpr int LayoutFollowInterval = 50;

} // namespace

PagePreview::PagePreview(QWidget *window, DocumentWork &work, const std::function<QPageLayout()> &pageLayout)
    : m_window(window)
    , m_work(work)
    , m_pageLayout(pageLayout)
    , m_report(new Kestrion::Report(this))
{
}

PagePreview::~PagePreview() = default;

void PagePreview::setState(State state)
{
    m_state = state;
    if (m_state != State::LayingOut && m_layoutFollow)
        m_layoutFollow->stop();
}

QPrinter *PagePreview::printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        m_printer->setPageLayout(m_pageLayout());
    }
    return m_printer.get();
}

QSize PagePreview::sheet()
{
    return ReportOutput::sheetArea(printer(), true).size();
}

SheetPreview::SheetPainter PagePreview::sheetPainter()
{
    // Before the first generation the view is yet to be made, at 100 %.
    if (m_view)
        return m_view->sheetPainter();
    return SheetPreview(printer()).sheetPainter();
}

SheetPreview *PagePreview::makeView(QWidget *parent)
{
    if (!m_view) {
        m_view = new SheetPreview(printer(), parent);
        m_view->setReport(m_report);
        m_view->setZoomFactor(1.0);
    }
    return m_view;
}

void PagePreview::setPages(const PageEntries &pages)
{
    m_pages = pages;
    // The report's content no longer names a row of the list.
    m_reportRow = -1;
}

void PagePreview::keep(int row, DocumentWork::Result &result)
{
    m_kept = Kept();
    m_kept.pages = result.pages;
    m_kept.row = row;
    m_kept.sheet = sheet();
    if (result.layingOut) {
        m_kept.firstSheet = result.firstSheet;
        setState(State::FirstSheetKept);
    } else if (result.report) {
        m_kept.sheets = result.sheets;
        m_kept.report = std::move(result.report);
        setState(State::Kept);
    } else {
        setState(State::Plain);
    }
}

bool PagePreview::keptFor(int row)
{
    return m_kept.row == row && m_kept.pages.isCopyOf(m_pages) && m_kept.sheet == sheet();
}

void PagePreview::show(int row)
{
    if (showFirstSheet(row))
        return;
    const int kept = takeKept(row);
    if (kept >= 0) {
        m_view->showLaidOut(kept);
        return;
    }
    m_reportRow = -1;
    if (row < 0 || row >= m_pages.size()) {
        m_report->setContent(QString());
        m_view->updatePreview();
        return;
    }
    // The page's markup is made, and laid out, beside the window.
    DocumentWork::Request request;
    request.pages = m_pages;
    request.row = row;
    request.sheet = sheet();
    request.paintSheet = m_view->sheetPainter();
    DocumentWork::Result result = m_work.run(m_window, tr("Przygotowywanie dokumentów…"), request);
    if (!result.cancelled && result.failed) {
        m_report->setContent(QString());
        m_view->clearPreview(tr("Tej strony nie udało się przygotować."));
        emit pageFailed(row, result.failureCode, result.failure);
        return;
    }
    if (result.cancelled || (!result.layingOut && !result.report)) {
        // The view shows nothing until the page is chosen again.
        clear();
        return;
    }
    result.pages = m_pages;
    keep(row, result);
    if (result.layingOut)
        showFirstSheet(row);
    else
        m_view->showLaidOut(takeKept(row));
}

int PagePreview::takeKept(int row)
{
    if (m_state != State::Kept)
        return -1;
    const bool wanted = keptFor(row);
    Kept kept = std::move(m_kept);
    m_kept = Kept();
    setState(State::Plain);
    if (!wanted || !kept.report)
        return -1;
    // The report laid out beside the window takes the place of the one shown.
    kept.report->setParent(this);
    Kestrion::Report *earlier = m_report;
    m_report = kept.report.release();
    m_view->setReport(m_report);
    delete earlier;
    m_reportRow = row;
    return kept.sheets;
}

bool PagePreview::showFirstSheet(int row)
{
    if (m_state != State::FirstSheetKept)
        return false;
    if (!keptFor(row)) {
        m_work.dropLayout();
        m_kept = Kept();
        setState(State::Plain);
        return false;
    }
    // The report shown before is no page of the list meanwhile.
    m_reportRow = -1;
    const QImage first = m_kept.firstSheet;
    m_kept.firstSheet = QImage();
    setState(State::LayingOut);
    m_view->showFirstSheet(first, layingOutNote());
    if (!m_layoutFollow) {
        m_layoutFollow = new QTimer(this);
        m_layoutFollow->setInterval(LayoutFollowInterval);
        connect(m_layoutFollow, &QTimer::timeout, this, &PagePreview::followLayout);
    }
    m_layoutFollow->start();
    return true;
}

QString PagePreview::layingOutNote() const
{
    // The sheet shown is ready, whether or not the layout behind it has reached it yet.
    return tr("Dokument jest jeszcze przygotowywany… Gotowe strony: %1").arg(qMax(1, m_work.sheetsLaidOut()));
}

void PagePreview::followLayout()
{
    if (m_state != State::LayingOut)
        return;
    if (!m_work.layoutEnded()) {
        m_view->setNote(layingOutNote());
        return;
    }
    takeLayout();
}

void PagePreview::takeLayout()
{
    // Taken once: the follow timer also runs while the layout is awaited.
    if (m_state != State::LayingOut)
        return;
    const int row = m_kept.row;
    const PageEntries pages = m_kept.pages;
    m_kept = Kept();
    setState(State::Plain);
    DocumentWork::Result result = m_work.takeLayout();
    if (!result.report) {
        clear();
        return;
    }
    // The sheet shown first stays where the view was; it is the whole
    // page's first sheet, painted again from it.
    if (result.firstSheetChanged)
        qCDebug(lcHelper) << "the first sheet shown before the layout was not the laid-out page's first";
    if (!result.firstSheet.isNull())
        m_view->showFirstSheet(result.firstSheet, QString());
    // Laid out for the pages it was made of; other pages listed meanwhile
    // make it refused.
    result.pages = pages;
    keep(row, result);
    const int sheets = takeKept(row);
    if (sheets < 0) {
        m_view->clearPreview();
        return;
    }
    m_view->showLaidOut(sheets);
    showIfComplete();
}

void PagePreview::showIfComplete()
{
    if (m_state == State::LayingOut || m_report->isComplete())
        return;
    // Nothing that looks like the whole page: the sheets stay away.
    m_view->clearPreview(m_report->isUnreadable() ? tr("Dokumentu nie udało się odczytać.")
                                                  : tr("Dokument jest zbyt obszerny, aby go pokazać w całości."));
    emit incomplete();
}

bool PagePreview::settle()
{
    if (m_state != State::LayingOut)
        return true;
    if (!m_work.awaitLayout(m_window, tr("Przygotowywanie dokumentów…"))) {
        // Cancelled: the page shows nothing until it is chosen again.
        m_kept = Kept();
        setState(State::Plain);
        clear();
        return false;
    }
    // The follow timer may have taken it while it was awaited.
    takeLayout();
    return m_report->isComplete();
}

void PagePreview::drop()
{
    if (m_state == State::Head)
        return;
    if (m_state == State::LayingOut || m_state == State::FirstSheetKept)
        m_work.dropLayout();
    m_kept = Kept();
    setState(State::Plain);
}

void PagePreview::clear(const QString &notice)
{
    m_report->setContent(QString());
    m_reportRow = -1;
    if (m_view)
        m_view->clearPreview(notice);
}

void PagePreview::showHead(const QImage &sheet)
{
    setState(State::Head);
    m_view->showFirstSheet(sheet, layingOutNote());
}

bool PagePreview::endHead(bool cleared)
{
    if (m_state != State::Head)
        return false;
    setState(State::Plain);
    if (cleared)
        m_view->clearPreview();
    return true;
}

Kestrion::Report *PagePreview::lend(int row, int *sheets, QSize *sheet)
{
    if (m_state != State::Plain || row < 0 || row != m_reportRow || !m_view)
        return nullptr;
    *sheets = m_view->showsFirstSheetAlone() ? 0 : m_view->sheetCount();
    *sheet = this->sheet();
    // The view shows what it showed, unchanged, until the report is back.
    m_view->hold(true);
    return m_report;
}

void PagePreview::takeBack()
{
    if (!m_view)
        return;
    m_view->hold(false);
    // An output cancelled while it laid the report out for another page
    // leaves it so: the view shows nothing until the page is chosen again.
    if (m_reportRow >= 0 && m_report->laidOutSheet() != sheet()) {
        m_reportRow = -1;
        m_view->clearPreview();
    }
}
