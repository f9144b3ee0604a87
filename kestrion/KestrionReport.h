#pragma once

#include "kestrion_global.h"

#include "KestrionReportContent.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;

namespace Kestrion {

class BlockInterface;
class ContentSource;
class FrameInterface;
class MarkupReader;
struct ReadFrame;

// A printable report: reads report markup into frames and blocks, paints its
// pages on a printer, a print preview or a PDF file. Invalid markup gives an empty report. Markup beyond the renderer's
// bounds (isComplete) is never cut without the caller being able to tell.
class KESTRION_EXPORT Report : public QObject
{
    Q_OBJECT

public:
    explicit Report(QObject *parent = nullptr);
    ~Report() override;

    /// Replaces the whole content by the given report markup.
    void setContent(QString const &markup);
    /// The same for markup given as UTF-8 text: kept as given, shared with the caller's copy, not
    /// converted (a long report's markup is held once).
    void setContent(QByteArray const &utf8);
    /// Replaces the whole content by typed content (ContentWriter), read directly from its
    /// elements: no markup is written or read for it. The content is kept, shared with the
    /// caller's copy (the rows of its tables are read from it again).
    void setContent(ReportContent const &content);
    /// Makes setContent and layOutHead ask carryOn, between segments of a table's rows, whether to
    /// go on; where it says no, the reading stops and leaves an empty report, incomplete. Empty for
    /// none.
    void setCarryOn(std::function<bool()> const &carryOn);
    /// Replaces the content as setContent does, but reads of every table of the content only its
    /// first rows (whole segments, at least rows of them), skipping the rest unread, and lays that
    /// out on sheets of the given size. Returns true when the first sheet of that layout is the
    /// first sheet of the whole markup: rows were left out, every table cut asked for a percentage
    /// of its width for each of its columns in the rows read (so its column widths are those of all
    /// its rows), and each of them reaches past the first sheet. paintSheet paints it then.
    bool layOutHead(QString const &markup, int rows, QSize const &page);
    /// The same for markup that is the start of a longer markup, whole blocks of it, the last table
    /// perhaps cut short (a document's head): its first sheet is the longer one's also where no
    /// table was cut, once its content runs past that sheet.
    bool layOutHead(QString const &markup, int rows, QSize const &page, bool prefix);
    /// The same for markup given as UTF-8 text, kept as setContent keeps it.
    bool layOutHead(QByteArray const &utf8, int rows, QSize const &page, bool prefix = false);
    /// Paints every page on the printer; preview is true for a preview widget or a PDF file.
    void print(QPrinter *printer, bool const &preview);
    /// Paints every page of the given size at the painter's origin, calling newSheet between pages;
    /// each sheet is painted as soon as it is laid out. Lays the content out as layout() does.
    void paint(QPainter *painter, QSize const &page, std::function<void()> const &newSheet);
    /// Lays the content out on sheets of the given size, in device units; returns their number.
    int layout(QSize const &page);
    /// Lays the content out as layout() does, calling sheetDone with the index of every sheet as
    /// soon as it is placed, in order: a sheet can be painted while the rest is still being laid out,
    /// its rows still at hand. Where sheetDone returns false the layout stops there, incomplete
    /// (isComplete is false), and the sheets placed so far stay; returns their number.
    int layout(QSize const &page, std::function<bool(int)> const &sheetDone);
    /// Paints sheet index (from 0) of the last layout with its top-left corner at the painter's origin,
    /// in any order; only what that sheet shows is read and shaped for it.
    void paintSheet(QPainter *painter, int const &index);
    /// Returns false when the markup of the last setContent, or its last layout, met one of the
    /// renderer's bounds, so that the pages leave content out; true otherwise.
    bool isComplete() const;
    /// Returns true when the markup of the last setContent was not well-formed, or its typed
    /// content out of order, and could not be read at all (isComplete is false then too).
    bool isUnreadable() const;
    /// Destroys every frame and forgets the markup.
    void clear();
    /// Lets go of every text layout and font engine the report's painting and layout made, its
    /// measures and sheets kept: a font engine, and the face of the font file it shares, belong to
    /// the thread that made them. Called on that thread before the report is laid out or painted on
    /// another (moveToThread does it itself); the other thread then shapes the text again.
    void dropShaped();

    /// Returns the sheet size, in device units, of the last layout; an invalid size before any.
    QSize laidOutSheet() const { return m_page; }
    /// Returns the frames of the current markup, in markup order.
    QList<FrameInterface *> frames() const { return m_frames; }

protected:
    bool event(QEvent *event) override;

private:
    // The tests read the kept markup through it.
    friend class ReportProbe;

    // Makes a frame of one read and takes its blocks; a frame that holds nothing makes none.
    void addFrame(ReadFrame const &read);

    // One laid-out sheet: the content frame it shows and that frame's page number.
    struct Sheet
    {
        FrameInterface *content = nullptr;
        int number = 1;
    };

    QList<FrameInterface *> m_frames;
    QList<FrameInterface *> m_headers;
    QList<FrameInterface *> m_footers;
    QList<FrameInterface *> m_watermarks;
    QList<Sheet> m_sheets;
    QSize m_page;
    int m_headerHeight = 0;
    int m_footerHeight = 0;
    bool m_layoutComplete = true;
    // Whether the last typed content was read whole.
    bool m_readComplete = true;
    // Whether the last typed content could not be read at all.
    bool m_readUnreadable = false;
    std::function<bool()> m_carryOn;
    // Keeps the typed content (the rows of the content's tables are read from it again).
    std::shared_ptr<ContentSource> m_contentSource;
    // Keeps the markup (the rows of the content's tables are read from it
    // again).
    MarkupReader *m_reader;
};

} // namespace Kestrion
