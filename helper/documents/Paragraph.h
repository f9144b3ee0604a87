#pragma once

#include "helper_global.h"

#include "TableCell.h"

#include <QString>
#include <QVariant>

// The look of one paragraph of a report outside a table's cell, set by
// name, as a cell's paragraph is (TableCell); or of a heading of a level
// from 1 to 3: what a typed page (PageContent) gives its paragraphs.
//
//     page.paragraph(Paragraph().bold().align(Paragraph::Align::Right), period);
//     page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center), title);
class HELPER_EXPORT Paragraph
{
public:
    using Align = TableCell::Align;

    // The paragraph a heading of the level: 1 (the document's title), 2 or 3,
    // the levels the renderer sets.
    Paragraph &heading(int level);

    Paragraph &bold();
    Paragraph &italic();
    Paragraph &align(Align alignment);
    // The type size in points.
    Paragraph &fontSize(int points);
    // Room above and below the paragraph in points.
    Paragraph &spacingAbove(int points);
    Paragraph &spacingBelow(int points);

private:
    friend class PageContent;
    friend class MarkupWriting;

    TableCell m_look;
    int m_level = 0;
};
