#pragma once

#include "helper_global.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPair>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <functional>

class QPrinter;

namespace Kestrion {
class Report;
}

// The print preview of the document page: the sheets of a report one below
// the other on a grey desk, as they come out of the preview printer. The
// report is laid out once for the printer's page each time the preview is
// updated, and only the sheets in view are painted (the last few are kept as
// images while the zoom stays), so that a report of thousands of sheets shows
// its first at once.
//
// The page geometry is that which Kestrion::Report::print gives the preview
// printer; the zoom is 100 % (a sheet in its size on the screen) or fits a
// whole sheet into the view.
class HELPER_EXPORT SheetPreview : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum ZoomMode { CustomZoom, FitInView };

    // A preview of the pages of the printer, which must outlive it.
    SheetPreview(QPrinter *printer, QWidget *parent = nullptr);
    ~SheetPreview() override;

    // The report whose sheets are shown (not owned); null shows none.
    void setReport(Kestrion::Report *report);
    // Lays the report's content out on the printer's page as it is now and
    // shows its first sheet; the number of sheets.
    int updatePreview();
    // Shows the first sheet of the report as it is laid out already, in
    // sheets sheets on the printer's page as it is now.
    void showLaidOut(int sheets);
    // Paints a sheet of a laid-out report into an image as the view shows it
    // now; callable on any thread, as it holds the geometry it was made with.
    using SheetPainter = std::function<QImage(Kestrion::Report &report, int index)>;
    SheetPainter sheetPainter() const;
    // Shows a first sheet painted (by sheetPainter) while the rest of its
    // report is still being laid out, with the note at the foot of the view;
    // no other sheet is offered until showLaidOut.
    void showFirstSheet(const QImage &sheet, const QString &note);
    // Changes the note shown under a first sheet shown alone.
    void setNote(const QString &note);
    bool showsFirstSheetAlone() const { return m_firstSheetAlone; }
    QString note() const { return m_note; }
    // Lays the same content out again, after the report was laid out for
    // another printer, and stays where the view was.
    void layOutAgain();
    // Shows no sheet, with the text in the middle of the view (none for empty).
    void clearPreview(const QString &notice = QString());
    // Held, the view shows what it showed when it was held, unchanged, and
    // leaves its report alone: the report is laid out and painted elsewhere.
    void hold(bool held);

    int sheetCount() const { return m_sheets; }
    QPageLayout::Orientation orientation() const;
    qreal zoomFactor() const;
    ZoomMode zoomMode() const { return m_mode; }
    // Shows the sheets at the factor of their size on the screen.
    void setZoomFactor(qreal factor);
    // Fits a whole sheet into the view, also when the view changes its size.
    void fitInView();

    // How many sheet images are kept at most.
    static constexpr int KeptSheets = 6;

    // The sheet the middle of the view shows (from 0), or -1 where none shows.
    int shownSheet() const;

signals:
    // A sheet of the report was painted (from 0), for the view or its images.
    void sheetPainted(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The printer's paper in device pixels, and the sheet area of the report on it.
    QSize paperSize() const;
    QPoint contentOrigin() const;
    // Screen pixels per printer pixel.
    qreal scale() const;
    QSize shownSize() const;
    // The first sheet painted elsewhere is just the image the view paints now.
    bool firstSheetFits() const;
    // The sheet's rectangle in view coordinates.
    QRect sheetRect(int index) const;
    void updateScrollBars();
    // Tells a screen reader what the view shows, in its description: the
    // sheet in view and their number, the note under a first sheet shown
    // alone, or the text shown in place of the sheets.
    void tellShown();
    void dropImages();
    QImage sheetImage(int index);

    QPrinter *m_printer;
    Kestrion::Report *m_report = nullptr;
    int m_sheets = 0;
    QString m_notice;
    ZoomMode m_mode = CustomZoom;
    qreal m_factor = 1.0;
    QList<QPair<int, QImage>> m_images;
    // A first sheet painted while its report was still laid out, and what the view says of it.
    QImage m_firstSheet;
    bool m_firstSheetAlone = false;
    QString m_note;
    QPixmap m_held;
    bool m_holding = false;
};
