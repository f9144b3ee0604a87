#pragma once

#include "helper_global.h"

#include "DocumentWork.h"
#include "PageEntries.h"
#include "SheetPreview.h"

#include <QImage>
#include <QObject>
#include <QPageLayout>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QTimer;
class QWidget;

namespace Kestrion {
class Report;
}

// The preview side of the document page: the report that holds the page
// shown, the view that shows it (SheetPreview) on the preview printer's page,
// and what the page's work (DocumentWork) made on the way for a page that is
// still to be shown. One state at a time:
//
//   Plain           the report holds page reportRow() (-1: none) as the view
//                   shows it;
//   Kept            besides, a report of page row laid out on the way waits
//                   to take its place when that page is shown;
//   FirstSheetKept  besides, the first sheet of page row, painted on the way,
//                   waits to be shown while the work lays out the rest;
//   LayingOut       the view shows that first sheet alone and follows the
//                   work laying out the rest; the report shown before holds
//                   no page of the list;
//   Head            the view shows the first sheet of a document's head while
//                   the document is still made.
//
// The transitions: keep (Plain to Kept or FirstSheetKept, after a
// generation); show (Kept, FirstSheetKept or Plain to Plain or LayingOut);
// the layout taken when it ends or is awaited (LayingOut to Plain); drop
// (any but Head to Plain); showHead (Plain to Head) and endHead (Head to
// Plain). Each goes through setState.
class HELPER_EXPORT PagePreview : public QObject
{
    Q_OBJECT

public:
    enum class State { Plain, Kept, FirstSheetKept, LayingOut, Head };

    // The preview of the page window, made by work; pageLayout gives the
    // page set-up of the preview printer when it is made.
    PagePreview(QWidget *window, DocumentWork &work, const std::function<QPageLayout()> &pageLayout);
    ~PagePreview() override;

    State state() const { return m_state; }

    // The printer whose page the preview shows, made at its first use.
    QPrinter *printer();
    // The size of a sheet on its page, in its device units.
    QSize sheet();
    // Paints sheets as the view shows them, or as a view not yet made shows
    // them at 100 %.
    SheetPreview::SheetPainter sheetPainter();
    // The view, made once; a child of parent.
    SheetPreview *makeView(QWidget *parent);
    SheetPreview *view() const { return m_view; }

    // The report shown, and the page row whose content it holds (-1 for none).
    Kestrion::Report *report() const { return m_report; }
    int reportRow() const { return m_reportRow; }
    // The pages listed; the report's content names none of them.
    void setPages(const PageEntries &pages);

    // Keeps what the work made of page row of its pages (result.pages) on
    // the way, for show: its report, or its first sheet alone while it lays
    // out the rest. Shown only while those are the pages listed.
    void keep(int row, DocumentWork::Result &result);
    // Shows page row: what was kept for it, or its report laid out beside
    // the window now.
    void show(int row);
    // Waits for the layout behind the first sheet shown, with the progress;
    // false when the user cancelled it (the view then shows nothing) or the
    // page laid out is not whole.
    bool settle();
    // Stops and forgets the layout behind the first sheet shown, and what was kept.
    void drop();
    // Where the report shown is not the whole page, clears the view and
    // says so (incomplete).
    void showIfComplete();

    // Shows the first sheet of the document's head while the document is still made.
    void showHead(const QImage &sheet);
    // The head is over: cleared from the view where cleared is true; false
    // when no head was shown.
    bool endHead(bool cleared);

    // Lends the report for an output of page row where it holds that page,
    // with the sheets of its layout and their size: the view shows what it
    // showed until takeBack. Null where it holds another page. An output
    // cancelled may leave the report laid out for its printer: the view then
    // shows nothing until the page is chosen again.
    Kestrion::Report *lend(int row, int *sheets, QSize *sheet);
    void takeBack();

signals:
    // The page shown met one of the renderer's bounds or could not be read.
    void incomplete();
    // A statement making the markup of page row failed.
    void pageFailed(int row, int code, const QString &failure);

private:
    Q_DISABLE_COPY(PagePreview)

    struct Kept
    {
        PageEntries pages;
        int row = -1;
        QSize sheet;
        int sheets = 0;
        std::unique_ptr<Kestrion::Report> report;
        QImage firstSheet;
    };

    void setState(State state);
    // Whether what was kept is page row of the pages listed, on the sheets of now.
    bool keptFor(int row);
    // Takes the report kept for page row; the number of its sheets, or -1
    // when none was kept for it.
    int takeKept(int row);
    // Shows the first sheet kept for page row while the work lays out the rest.
    bool showFirstSheet(int row);
    // Follows the layout behind the first sheet shown.
    void followLayout();
    void takeLayout();
    QString layingOutNote() const;
    // Shows nothing: the report emptied.
    void clear(const QString &notice = QString());

    QWidget *m_window;
    DocumentWork &m_work;
    std::function<QPageLayout()> m_pageLayout;
    PageEntries m_pages;
    std::unique_ptr<QPrinter> m_printer;
    SheetPreview *m_view = nullptr;
    Kestrion::Report *m_report;
    int m_reportRow = -1;
    State m_state = State::Plain;
    Kept m_kept;
    QTimer *m_layoutFollow = nullptr;
};
