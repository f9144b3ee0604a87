#pragma once

#include "kestrion_global.h"

#include <QSharedDataPointer>
#include <QString>

namespace Kestrion {

class ContentData;

// What a report shows, as typed elements: frames (the content, headers,
// footers, watermarks) of paragraphs, check boxes, breaks, pictures, rich
// text and tables of rows of cells, each with its look (TextStyle,
// CellStyle). Written by a ContentWriter, read by Report (setContent). Held
// compactly: the elements one after the other in a few bytes each, their
// looks once. Copies share it.
class KESTRION_EXPORT ReportContent
{
public:
    ReportContent();
    ReportContent(ReportContent const &other);
    ReportContent &operator=(ReportContent const &other);
    /// Takes the other's elements over, leaving it empty: nothing is copied.
    ReportContent(ReportContent &&other) noexcept;
    ReportContent &operator=(ReportContent &&other) noexcept;
    ~ReportContent();

    /// Returns true when the content holds no element.
    bool isEmpty() const;
    /// Holds the elements in the room they take and drops what a writer finds their looks by
    /// (rebuilt should one write on): a content written whole, kept beside many others.
    void squeeze();
    /// Returns the bytes the elements take (their looks besides).
    qsizetype size() const;
    /// Returns the content as report markup, a whole report: what differs from the defaults of
    /// each look written out, every text as the report prints it.
    QString markup() const;
    /// Returns the markup of the blocks of every frame, in order, without the frames: a page's
    /// body, as a document's content frame holds it. Where end is given, only of the elements
    /// before that byte (a ContentWriter's position() once it had written them).
    QString contentMarkup(qsizetype end = -1) const;
    /// Returns true when both hold the same elements of the same looks.
    bool operator==(ReportContent const &other) const;
    bool operator!=(ReportContent const &other) const { return !(*this == other); }

private:
    friend class ContentWriter;
    friend class ContentSource;

    QSharedDataPointer<ContentData> d;
};

} // namespace Kestrion
