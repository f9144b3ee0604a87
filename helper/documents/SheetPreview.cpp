/*
 * Shows a laid-out report as a scrolling column of sheets and paints a sheet only when it comes
 * into view. updatePreview, or a layout made elsewhere and passed to showLaidOut, sets the sheet
 * count, from which the scroll range follows. paintEvent then works out which sheets the dirty
 * area touches and takes their images from sheetImage, which keeps recent ones in m_images. Sheet
 * sizes and positions come from scale() through shownSize(), so a new zoom makes the kept images
 * useless and drops them. While the view is held or shows a first sheet alone, painting does not
 * touch the report.
 */
#include "SheetPreview.h"

#include "ReportOutput.h"

#include "KestrionReport.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

#include <cmath>

namespace {

// Room around and between the sheets on the desk, in screen pixels.
constexpr int DeskMargin = 12;
// The drop shadow under a sheet.
constexpr int ShadowOffset = 3;

} // namespace

SheetPreview::SheetPreview(QPrinter *printer, QWidget *parent)
    : QAbstractScrollArea(parent), m_printer(printer)
{
    setObjectName(QStringLiteral("preview"));
    // The automatic fill paints the desk, so paintEvent draws only what lies on it.
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
    setAccessibleName(tr("Podgląd wydruku"));
}

SheetPreview::~SheetPreview() = default;

// Only the pointer changes: the sheet count and kept images still belong to the earlier report
// until updatePreview, showLaidOut, showFirstSheet or clearPreview is called.
void SheetPreview::setReport(Kestrion::Report *report)
{
    m_report = report;
}

int SheetPreview::updatePreview()
{
    showLaidOut(m_report ? m_report->layout(ReportOutput::sheetArea(m_printer, true).size()) : 0);
    return m_sheets;
}

void SheetPreview::showLaidOut(int sheets)
{
    dropImages();
    // The first sheet painted while the rest was laid out is the sheet the
    // view would paint now, where the view has not changed since.
    if (m_firstSheetAlone && sheets > 0 && firstSheetFits())
        m_images.append({0, m_firstSheet});
    // Cleared only now, because the check above reads both the image and the flag.
    m_firstSheet = QImage();
    m_firstSheetAlone = false;
    m_note.clear();
    m_notice.clear();
    m_sheets = m_report ? sheets : 0;
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    // Asked for outright: a scroll bar already at 0 does not call scrollContentsBy, which would
    // otherwise repaint.
    viewport()->update();
    tellShown();
}

// Compares device pixels: a sheet shown at 640 x 800 with a ratio of 2 needs an image of 1280 x
// 1600. sheetPainter sizes its images by the same product, so an unchanged view matches exactly. A
// null image never fits, as shownSize is at least 1 x 1.
bool SheetPreview::firstSheetFits() const
{
    const qreal ratio = devicePixelRatioF();
    return m_firstSheet.devicePixelRatio() == ratio && m_firstSheet.size() == shownSize() * ratio;
}

// The count, the kept images and the scroll position stay as they are, which holds only while the
// content and the printer's page are those of the last update.
void SheetPreview::layOutAgain()
{
    if (!m_report)
        return;
    m_report->layout(ReportOutput::sheetArea(m_printer, true).size());
}

void SheetPreview::showFirstSheet(const QImage &sheet, const QString &note)
{
    dropImages();
    m_firstSheet = sheet;
    m_firstSheetAlone = true;
    m_note = note;
    m_notice.clear();
    // One sheet, so that the scroll range and shownSheet cannot reach sheets that are not laid out
    // yet.
    m_sheets = 1;
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    tellShown();
}

void SheetPreview::setNote(const QString &note)
{
    if (note == m_note)
        return;
    // The kept images stay valid, as paintEvent draws the note over the sheets and not into them.
    m_note = note;
    viewport()->update();
    tellShown();
}

void SheetPreview::clearPreview(const QString &notice)
{
    dropImages();
    m_firstSheet = QImage();
    m_firstSheetAlone = false;
    m_note.clear();
    // The report pointer is kept, but with a count of 0 nothing is painted from it.
    m_sheets = 0;
    m_notice = notice;
    updateScrollBars();
    viewport()->update();
    tellShown();
}

void SheetPreview::hold(bool held)
{
    // Painted now, while the report is here: what the view shows.
    m_held = held && isVisible() ? viewport()->grab() : QPixmap();
    // Set after the grab, which itself runs paintEvent: set earlier, the grab would copy the old
    // m_held instead of the sheets.
    m_holding = held;
    viewport()->update();
}

QPageLayout::Orientation SheetPreview::orientation() const
{
    return m_printer->pageLayout().orientation();
}

// When fitting, this turns scale() back into a factor: 0.08 screen pixels per printer pixel, at
// 1200 dpi on a 96 dpi screen, is 0.08 * 1200 / 96 = 1.0.
qreal SheetPreview::zoomFactor() const
{
    return m_mode == CustomZoom ? m_factor : scale() * m_printer->resolution() / logicalDpiX();
}

void SheetPreview::setZoomFactor(qreal factor)
{
    m_mode = CustomZoom;
    m_factor = factor;
    dropImages();
    updateScrollBars();
    viewport()->update();
    tellShown();
}

void SheetPreview::fitInView()
{
    m_mode = FitInView;
    dropImages();
    updateScrollBars();
    viewport()->update();
    tellShown();
}

QSize SheetPreview::paperSize() const
{
    return m_printer->paperRect(QPrinter::DevicePixel).toRect().size();
}

// Measured from the paper's corner, since the sheet image covers the whole paper. A page that
// starts 100 pixels in gives 101, as the preview's sheet area lies one pixel inside the page.
QPoint SheetPreview::contentOrigin() const
{
    // A painter on the printer starts at the top-left of its page rectangle.
    const QPoint page = m_printer->pageRect(QPrinter::DevicePixel).toRect().topLeft()
            - m_printer->paperRect(QPrinter::DevicePixel).toRect().topLeft();
    return page + ReportOutput::sheetArea(m_printer, true).topLeft();
}

qreal SheetPreview::scale() const
{
    const QSize paper = paperSize();
    if (paper.isEmpty())
        return 1.0;
    if (m_mode == FitInView) {
        const QSize room = viewport()->size() - QSize(2 * DeskMargin, 2 * DeskMargin);
        // The smaller ratio lets the whole sheet fit: room of 1000 x 800 for paper of 8000 x 10000
        // gives min(0.125, 0.08) = 0.08. The floor of 0.05 keeps the scale positive in a view
        // smaller than its margins.
        return qMax(0.05, qMin(qreal(room.width()) / paper.width(), qreal(room.height()) / paper.height()));
    }
    // The printer's pixels at the screen's resolution.
    return m_factor * logicalDpiX() / qMax(1, m_printer->resolution());
}

QSize SheetPreview::shownSize() const
{
    const QSize paper = paperSize();
    const qreal factor = scale();
    return QSize(qMax(1, int(std::lround(paper.width() * factor))),
                 qMax(1, int(std::lround(paper.height() * factor))));
}

// With sheets 800 high, sheet 2 at scroll position 500 has its top at 12 + 2 * 812 - 500 = 1136.
// The desk is at least as wide as the view, which centres a narrow sheet.
QRect SheetPreview::sheetRect(int index) const
{
    const QSize shown = shownSize();
    const int deskWidth = qMax(viewport()->width(), shown.width() + 2 * DeskMargin);
    const int x = (deskWidth - shown.width()) / 2 - horizontalScrollBar()->value();
    const int y = DeskMargin + index * (shown.height() + DeskMargin) - verticalScrollBar()->value();
    return QRect(QPoint(x, y), shown);
}

void SheetPreview::updateScrollBars()
{
    const QSize shown = shownSize();
    const int deskWidth = shown.width() + 2 * DeskMargin;
    // Worked out in 64 bits, as the count times the height can exceed an int; the range is then
    // clamped to what a scroll bar takes.
    const qint64 deskHeight = DeskMargin + qint64(m_sheets) * (shown.height() + DeskMargin);
    const QSize room = viewport()->size();
    // An empty desk does not scroll.
    horizontalScrollBar()->setRange(0, m_sheets == 0 ? 0 : qMax(0, deskWidth - room.width()));
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setRange(0, int(qBound<qint64>(0, deskHeight - room.height(), qint64(INT_MAX))));
    verticalScrollBar()->setPageStep(room.height());
}

int SheetPreview::shownSheet() const
{
    if (m_sheets == 0 || (!m_report && !m_firstSheetAlone))
        return -1;
    const int pitch = shownSize().height() + DeskMargin;
    const int middle = verticalScrollBar()->value() + viewport()->height() / 2;
    // Taking off half a margin puts the change of sheet in the middle of the gap. With a pitch of
    // 812, a middle of 817 is still sheet 0 and 818 is sheet 1.
    return qBound(0, (middle - DeskMargin / 2) / pitch, m_sheets - 1);
}

// Called on every scroll step, so the description is set only when its text differs. With an empty
// note, trimmed() takes off the space left after the full stop.
void SheetPreview::tellShown()
{
    QString told;
    const int sheet = shownSheet();
    if (sheet < 0)
        told = m_notice;
    else if (m_firstSheetAlone)
        told = tr("Strona %1. %2").arg(sheet + 1).arg(m_note).trimmed();
    else
        told = tr("Strona %1 z %2").arg(sheet + 1).arg(m_sheets);
    if (told != accessibleDescription())
        setAccessibleDescription(told);
}

// Images are found by sheet index alone, so they must go whenever the content or the shown size
// changes.
void SheetPreview::dropImages()
{
    m_images.clear();
}

SheetPreview::SheetPainter SheetPreview::sheetPainter() const
{
    const qreal ratio = devicePixelRatioF();
    const QSize shown = shownSize();
    const QSize paper = paperSize();
    const QPoint origin = contentOrigin();
    // Texts take the printer's resolution, as on the printer itself.
    const int dotsPerMeter = int(std::lround(m_printer->resolution() / 0.0254));
    // Everything is captured by value and the view itself is not, so later changes to the view do
    // not reach a painter already made.
    return [ratio, shown, paper, origin, dotsPerMeter](Kestrion::Report &report, int index) {
        QImage image(shown * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        image.fill(Qt::white);
        {
            // The inner scope ends the painter before the image is returned.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // Taken from the rounded size, not from scale(), so that the paper fills the image
            // exactly. The translation after it is therefore in printer pixels.
            painter.scale(qreal(shown.width()) / paper.width(), qreal(shown.height()) / paper.height());
            painter.translate(origin);
            report.paintSheet(&painter, index);
        }
        return image;
    };
}

// Needs a report unless a first sheet is shown alone; paintEvent checks this before it calls.
QImage SheetPreview::sheetImage(int index)
{
    for (int kept = 0; kept < m_images.size(); ++kept) {
        if (m_images.at(kept).first == index) {
            // The most recent image goes last.
            m_images.move(kept, m_images.size() - 1);
            return m_images.last().second;
        }
    }

    QImage image;
    if (m_firstSheetAlone) {
        // The report is still being laid out elsewhere: its first sheet as
        // painted there, fitted to the view as it is now.
        const qreal ratio = devicePixelRatioF();
        image = firstSheetFits()
                ? m_firstSheet
                : m_firstSheet.scaled(shownSize() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The source may carry another screen's ratio, which would draw it at the wrong size.
        image.setDevicePixelRatio(ratio);
    } else {
        image = sheetPainter()(*m_report, index);
        // Sent only for a fresh painting, not for a kept image or a first sheet painted elsewhere.
        emit sheetPainted(index);
    }

    m_images.append({index, image});
    // The front holds the image unused for longest, as a reused one moves to the end.
    while (m_images.size() > KeptSheets)
        m_images.removeFirst();
    return image;
}

void SheetPreview::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    // Tested first, because the report may be in use elsewhere while the view is held.
    if (m_holding) {
        painter.drawPixmap(0, 0, m_held);
        return;
    }
    if (m_sheets == 0 || (!m_report && !m_firstSheetAlone)) {
        if (!m_notice.isEmpty()) {
            painter.setPen(palette().color(QPalette::BrightText));
            painter.drawText(viewport()->rect().adjusted(DeskMargin, DeskMargin, -DeskMargin, -DeskMargin),
                             Qt::AlignCenter | Qt::TextWordWrap, m_notice);
        }
        return;
    }
    const QSize shown = shownSize();
    const int pitch = shown.height() + DeskMargin;
    const int top = verticalScrollBar()->value() + event->rect().top();
    const int bottom = verticalScrollBar()->value() + event->rect().bottom();
    const int first = qBound(0, (top - DeskMargin) / pitch, m_sheets - 1);
    const int last = qBound(0, (bottom - DeskMargin) / pitch, m_sheets - 1);
    for (int index = first; index <= last; ++index) {
        const QRect sheet = sheetRect(index);
        // A dirty area inside a gap still yields the index of the sheet above it, which is skipped
        // here.
        if (!sheet.intersects(event->rect()))
            continue;
        painter.fillRect(sheet.translated(ShadowOffset, ShadowOffset), palette().color(QPalette::Shadow));
        painter.drawImage(sheet.topLeft(), sheetImage(index));
        painter.setPen(palette().color(QPalette::Mid));
        // An outline is drawn one pixel beyond its rectangle's width and height, hence the -1.
        painter.drawRect(sheet.adjusted(0, 0, -1, -1));
    }
    if (!m_note.isEmpty()) {
        // At the foot of the view, over whatever is under it.
        const QFontMetrics metrics(font());
        const int margin = metrics.height() / 2;
        const QRect room = viewport()->rect().adjusted(DeskMargin, DeskMargin, -DeskMargin, -DeskMargin);
        QRect text = metrics.boundingRect(room, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, m_note);
        const QRect band = text.adjusted(-margin, -margin, margin, margin).intersected(viewport()->rect());
        painter.fillRect(band, palette().color(QPalette::ToolTipBase));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(band.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::ToolTipText));
        painter.drawText(text, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, m_note);
    }
}

void SheetPreview::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // At a custom zoom the sheet size does not depend on the view, so the images stay.
    if (m_mode == FitInView)
        dropImages();
    updateScrollBars();
    tellShown();
}

// The whole view is repainted rather than its pixels shifted, which would carry the note at its
// foot along.
void SheetPreview::scrollContentsBy(int dx, int dy)
{
    Q_UNUSED(dx)
    Q_UNUSED(dy)
    viewport()->update();
    tellShown();
}
