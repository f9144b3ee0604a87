/*
 * Measures the type of a report by painting it on a device whose engine records text and drops
 * everything else. The report paints through a QPainter on SizeDevice, which hands each text to
 * SizeEngine, and that appends it to the last sheet of a list the caller owns. A callback adds a
 * sheet to the same list whenever the report begins a new one. Device, engine and callback all
 * share that one list, so it has to outlive them.
 */
#include "PaintedTypeSizes.h"

#include "KestrionReport.h"
#include "ReportOutput.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPageLayout>
#include <QPrinter>
#include <QPainter>
#include <QTextItem>

#include <cmath>
#include <memory>

namespace {

constexpr int Resolution = 96;

// Draws nothing; notes the size of every text item in points, through the
// painter's transformation.
class SizeEngine : public QPaintEngine
{
public:
    // Claims every feature, so that QPainter passes the drawing on as asked instead of emulating
    // what an engine lacks.
    explicit SizeEngine(QList<PaintedTypeSizes::Sheet> &sheets)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_sheets(sheets)
    {
    }

    // Must be true, or the painter would not become active and nothing would be recorded.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // Nothing is kept here: drawTextItem asks the painter for its transformation at the moment of
    // drawing.
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawRects(const QRectF *, int) override {}
    void drawRects(const QRect *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawLines(const QLine *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPoints(const QPointF *, int) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF &, const QTextItem &item) override
    {
        // Blank items have no type a reader could see, and leaving them out also means that no
        // recorded text is null, which smallest() relies on.
        if (item.text().trimmed().isEmpty() || m_sheets.isEmpty())
            return;
        const QTransform transform = painter()->combinedTransform();
        // The root of the determinant is the mean scale of both axes. Halving both gives 0.25 and
        // so 0.5, which turns 12 points into 6; a pure rotation gives 1 and changes nothing.
        const double scale = std::sqrt(std::fabs(transform.determinant()));
        const QFont font = item.font();
        // A font set in pixels reports a point size of -1. It is converted at the device's
        // resolution: 16 pixels are 16 * 72 / 96 = 12 points.
        const double points = font.pointSizeF() > 0 ? font.pointSizeF()
                                                    : font.pixelSize() * 72.0 / Resolution;
        m_sheets.last().items.append({ item.text(), points * scale });
    }

private:
    // A reference to the list and not to a sheet in it, so it stays valid when the list grows.
    QList<PaintedTypeSizes::Sheet> &m_sheets;
};

class SizeDevice : public QPaintDevice
{
public:
    SizeDevice(const QSize &size, QList<PaintedTypeSizes::Sheet> &sheets)
        : m_size(size)
        , m_engine(std::make_unique<SizeEngine>(sheets))
    {
    }
    ~SizeDevice() override = default;

    QPaintEngine *paintEngine() const override { return m_engine.get(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // The millimetres have to agree with the pixels and the resolution: 794 pixels give
            // 794 * 25.4 / 96, cut to 210.
            return int(m_size.width() * 25.4 / Resolution);
        case PdmHeightMM:
            return int(m_size.height() * 25.4 / Resolution);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return Resolution;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize m_size;
    std::unique_ptr<SizeEngine> m_engine;
};

} // namespace

PaintedTypeSizes::Item PaintedTypeSizes::Sheet::smallest() const
{
    Item found;
    for (const Item &item : items) {
        // A null text means that nothing has been found yet. Of equal sizes the first stays, and a
        // sheet without items gives a null text with 0 points.
        if (found.text.isNull() || item.points < found.points)
            found = item;
    }
    return found;
}

QList<PaintedTypeSizes::Sheet> PaintedTypeSizes::of(Kestrion::Report &report, const QSize &page)
{
    QList<Sheet> sheets;
    // The first sheet has to be there before painting starts, because the callback only adds the
    // ones after it.
    sheets.append(Sheet());
    SizeDevice device(page, sheets);
    QPainter painter(&device);
    report.paint(&painter, page, [&sheets] { sheets.append(Sheet()); });
    painter.end();
    return sheets;
}

QString PaintedTypeSizes::text(Kestrion::Report &report, const QSize &page)
{
    QStringList texts;
    // Sheets leave no trace in the result, and blank texts are missing since the engine skips
    // them.
    for (const Sheet &sheet : of(report, page)) {
        for (const Item &item : sheet.items)
            texts.append(item.text);
    }
    return texts.join(QLatin1Char('\n'));
}

void PaintedTypeSizes::setUpPrinter(QPrinter &printer, int orientation)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Orientation(orientation),
                                      QMarginsF(4, 4, 4, 4), QPageLayout::Millimeter));
}

QList<PaintedTypeSizes::Sheet> PaintedTypeSizes::ofPrinted(const QString &markup, int orientation)
{
    Kestrion::Report report;
    report.setContent(markup);
    // The printer only supplies the size of the sheet; the painting goes to the recording device.
    // Its layout has to be set before the area is asked for.
    QPrinter printer(QPrinter::ScreenResolution);
    setUpPrinter(printer, orientation);
    return of(report, ReportOutput::sheetArea(&printer, true).size());
}
