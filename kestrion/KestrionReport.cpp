#include "KestrionReport.h"

#include "KestrionBlockStack_p.h"
#include "KestrionContentReader_p.h"
#include "KestrionContent_p.h"
#include "KestrionFonts.h"
#include "KestrionLogging_p.h"
#include "KestrionMarkupReader_p.h"
#include "KestrionMarkupSource_p.h"
#include "KestrionMarkupValues_p.h"
#include "KestrionTable_p.h"
#include "KestrionWatermark_p.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QPrinter>

namespace Kestrion {

Report::Report(QObject *parent)
    : QObject(parent)
    , m_reader(new MarkupReader)
{
    installFontSubstitutes();
}

Report::~Report()
{
    clear();
    delete m_reader;
}

void Report::clear()
{
    m_sheets.clear();
    m_headers.clear();
    m_footers.clear();
    m_watermarks.clear();
    m_layoutComplete = true;
    m_readComplete = true;
    m_readUnreadable = false;
    qDeleteAll(m_frames);
    m_frames.clear();
    m_reader->clear();
    m_contentSource.reset();
}

void Report::dropShaped()
{
    for (FrameInterface *frame : qAsConst(m_frames))
        frame->dropShaped();
}

bool Report::event(QEvent *event)
{
    // Sent on the thread the report leaves, before it goes.
    if (event->type() == QEvent::ThreadChange)
        dropShaped();
    return QObject::event(event);
}

void Report::setContent(QString const &markup)
{
    setContent(markup.toUtf8());
}

void Report::setContent(ReportContent const &content)
{
    clear();
    // Read directly from its elements: no markup is written or read for it.
    ContentReader reader;
    reader.setCarryOn(m_carryOn);
    for (const ReadFrame &frame : reader.read(content))
        addFrame(frame);
    m_readComplete = reader.isComplete();
    m_readUnreadable = reader.isUnreadable();
    m_contentSource = reader.source();
}

void Report::setContent(QByteArray const &utf8)
{
    clear();
    for (const FrameMarkup &read : m_reader->read(utf8)) {
        ReadFrame frame;
        frame.hasChildNodes = read.hasChildNodes;
        frame.blocks = read.blocks;
        const auto attribute = [&read](const char *key, const char *fallback) {
            return read.attribute(QLatin1String(key), QLatin1String(fallback));
        };
        if (read.name == QLatin1String("content")) {
            frame.kind = ReadFrame::Content;
            frame.spacing = MarkupValues::toLength(attribute("spacing", "0"));
        } else if (read.name == QLatin1String("header")) {
            frame.kind = ReadFrame::Header;
        } else if (read.name == QLatin1String("footer")) {
            frame.kind = ReadFrame::Footer;
        } else {
            frame.kind = ReadFrame::Watermark;
            frame.rows = MarkupValues::toBoundedInt(attribute("rows", "1"), 1, ReadBounds::maxWatermarkCells);
            frame.columns = MarkupValues::toBoundedInt(attribute("cols", "1"), 1, ReadBounds::maxWatermarkCells);
            frame.rotation = MarkupValues::toInt(attribute("rotation", "0")) % 360;
            frame.opacity = float(MarkupValues::toBoundedReal(attribute("opacity", "1"), 0, 1));
        }
        addFrame(frame);
    }
}

void Report::addFrame(ReadFrame const &read)
{
    // A frame element without any node inside makes no frame (and has no blocks).
    if (!read.hasChildNodes)
        return;
    FrameInterface *frame = nullptr;
    switch (read.kind) {
    case ReadFrame::Content: {
        auto *content = new Content;
        content->setSpacing(read.spacing);
        frame = content;
        break;
    }
    case ReadFrame::Header:
        frame = new Header;
        break;
    case ReadFrame::Footer:
        frame = new Footer;
        break;
    default: {
        auto *watermark = new Watermark;
        watermark->setRows(read.rows);
        watermark->setCols(read.columns);
        watermark->setRotation(read.rotation);
        watermark->setOpacity(read.opacity);
        frame = watermark;
        break;
    }
    }
    frame->setBlocks(read.blocks);
    m_frames.append(frame);
}

void Report::setCarryOn(std::function<bool()> const &carryOn)
{
    m_carryOn = carryOn;
    m_reader->setCarryOn(carryOn);
}

bool Report::layOutHead(QString const &markup, int rows, QSize const &page)
{
    return layOutHead(markup, rows, page, false);
}

bool Report::layOutHead(QString const &markup, int rows, QSize const &page, bool prefix)
{
    return layOutHead(markup.toUtf8(), rows, page, prefix);
}

bool Report::layOutHead(QByteArray const &utf8, int rows, QSize const &page, bool prefix)
{
    m_reader->setHeadRows(rows);
    setContent(utf8);
    m_reader->setHeadRows(-1);
    if ((!prefix && !m_reader->isCut()) || !m_reader->cutColumnsFixed() || !isComplete())
        return false;
    layout(page);
    if (!isComplete() || m_sheets.isEmpty())
        return false;
    // The rows left out come after the first sheet: every table cut goes on
    // past it. A second content frame begins a sheet of its own.
    auto *first = static_cast<Content *>(m_sheets.first().content);
    QHash<const BlockInterface *, int> lastPage;
    int reach = 0;
    for (const PagePart &part : first->parts()) {
        lastPage[part.block] = qMax(lastPage.value(part.block), part.page);
        reach = qMax(reach, part.page);
    }
    const QList<BlockInterface *> blocks = first->blocks();
    for (const Table *table : m_reader->cutTables()) {
        if (blocks.contains(const_cast<Table *>(table)) && lastPage.value(table) < 2)
            return false;
    }
    // What follows the start of a markup comes after its first sheet.
    return !prefix || reach >= 2;
}

void Report::print(QPrinter *printer, bool const &preview)
{
    if (!printer || !printer->isValid())
        return;
    printer->setDocName(QStringLiteral("Vestrano"));
    QPainter painter;
    if (!painter.begin(printer))
        return;
    painter.save();

    const QRect pageRect = printer->pageRect(QPrinter::DevicePixel).toRect();
    const QRect viewport = painter.viewport();
    int width = 0;
    int height = 0;
    if (preview) {
        width = pageRect.width() - 2;
        height = pageRect.height() - 2;
        painter.translate(1, 1);
    } else {
        const int dx = pageRect.width() - viewport.width();
        const int dy = pageRect.height() - viewport.height();
        width = viewport.width() - dx - 2;
        height = viewport.height() - dy - 2;
        painter.translate(dx + 1, dy + 1);
    }
    paint(&painter, QSize(width, height), [printer] { printer->newPage(); });
    painter.restore();
    painter.end();
}

void Report::paint(QPainter *painter, QSize const &page, std::function<void()> const &newSheet)
{
    // Each sheet is painted as soon as its content is laid out: the rows
    // that the layout read again are still at hand to paint it.
    layout(page, [&](int index) {
        if (index > 0)
            newSheet();
        paintSheet(painter, index);
        return true;
    });
}

int Report::layout(QSize const &page)
{
    return layout(page, {});
}

int Report::layout(QSize const &page, std::function<bool(int)> const &sheetDone)
{
    m_page = page;
    m_sheets.clear();
    m_headers.clear();
    m_footers.clear();
    m_watermarks.clear();
    m_headerHeight = 0;
    m_footerHeight = 0;
    m_layoutComplete = true;

    const int height = page.height();
    QList<FrameInterface *> contents;
    for (FrameInterface *frame : qAsConst(m_frames)) {
        switch (frame->type()) {
        case FrameInterface::HeaderType:
            frame->setSize(page);
            m_headerHeight += frame->size().height();
            m_headers.append(frame);
            break;
        case FrameInterface::FooterType:
            frame->setSize(page);
            m_footerHeight += frame->size().height();
            m_footers.append(frame);
            break;
        case FrameInterface::ContentType:
            contents.append(frame);
            break;
        default:
            m_watermarks.append(frame);
            break;
        }
    }

    // Headers and footers that leave the content no room would blank the
    // whole printout; the content is printed without them instead.
    if (height - m_headerHeight - m_footerHeight < height / 10) {
        qCDebug(lcKestrion) << "headers and footers leave no room for the content" << m_headerHeight
                            << m_footerHeight;
        // They are left out.
        if (!m_headers.isEmpty() || !m_footers.isEmpty())
            m_layoutComplete = false;
        m_headers.clear();
        m_footers.clear();
        m_headerHeight = 0;
        m_footerHeight = 0;
    }
    const QSize body(page.width(), height - m_headerHeight - m_footerHeight);

    for (FrameInterface *frame : qAsConst(m_headers) + m_footers) {
        if (!frame->isComplete())
            m_layoutComplete = false;
    }
    for (FrameInterface *watermark : qAsConst(m_watermarks)) {
        watermark->setSize(m_page);
        if (!watermark->isComplete())
            m_layoutComplete = false;
    }

    // Every page of a content frame on a sheet of its own; a second content
    // frame starts on a new sheet.
    bool stopped = false;
    for (FrameInterface *content : qAsConst(contents)) {
        if (stopped)
            break;
        static_cast<Content *>(content)->layOut(body, [&](int number) {
            m_sheets.append(Sheet{content, number});
            if (sheetDone && !sheetDone(int(m_sheets.size()) - 1))
                stopped = true;
            return !stopped;
        });
        if (!content->isComplete())
            m_layoutComplete = false;
    }
    if (stopped)
        m_layoutComplete = false;
    return int(m_sheets.size());
}

void Report::paintSheet(QPainter *painter, int const &index)
{
    if (index < 0 || index >= m_sheets.size())
        return;
    const Sheet sheet = m_sheets.at(index);
    // A paint engine learns the painter's pen only when it changes, and the
    // blocks change it only where they need another: the engine is told the
    // pen on every sheet, so that a frame drawn before any text is drawn with
    // the same pen as the others.
    const QPen pen = painter->pen();
    painter->setPen(Qt::NoPen);
    painter->setPen(pen);
    for (FrameInterface *watermark : qAsConst(m_watermarks)) {
        watermark->setSize(m_page);
        watermark->paint(painter, sheet.number);
    }
    painter->save();
    for (FrameInterface *header : qAsConst(m_headers)) {
        header->paint(painter, sheet.number);
        painter->translate(0, header->size().height());
    }
    painter->save();
    painter->translate(0, m_page.height() - m_footerHeight - m_headerHeight);
    for (FrameInterface *footer : qAsConst(m_footers)) {
        footer->paint(painter, sheet.number);
        painter->translate(0, footer->size().height());
    }
    painter->restore();
    sheet.content->paint(painter, sheet.number);
    painter->restore();
}

bool Report::isComplete() const
{
    return m_reader->isComplete() && m_readComplete && m_layoutComplete;
}

bool Report::isUnreadable() const
{
    return m_reader->isUnreadable() || m_readUnreadable;
}

} // namespace Kestrion
