#pragma once

#include "kestrion_global.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QPrinter;

namespace Kestrion {

class BlockInterface;
class FrameInterface;
class MarkupReader;

// A printable report: reads report markup into frames and blocks, paints its
// pages on a printer, a print preview or a PDF file, and mirrors its content
// as HTML. Invalid markup gives an empty report; nothing is reported back.
class KESTRION_EXPORT Report : public QObject
{
    Q_OBJECT

public:
    explicit Report(QObject *parent = nullptr);
    ~Report() override;

    /// Replaces the whole content by the given report markup.
    void setContent(QString const &markup);
    /// Paints every page on the printer; preview is true for a preview widget or a PDF file.
    void print(QPrinter *printer, bool const &preview);
    /// Paints every page of the given size at the painter's origin, calling newSheet between pages.
    void paint(QPainter *painter, QSize const &page, std::function<void()> const &newSheet);
    /// Returns the content's text and tables as one HTML page.
    QString toHtml() const;
    /// Destroys every frame and empties the HTML mirror.
    void clear();

    /// Returns the frames of the current markup, in markup order.
    QList<FrameInterface *> frames() const { return m_frames; }

private:
    QList<FrameInterface *> m_frames;
    // Holds the HTML mirror and the reading state (cells open, inside content).
    MarkupReader *m_reader;
};

} // namespace Kestrion
