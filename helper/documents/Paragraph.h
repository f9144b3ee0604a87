#pragma once

#include "helper_global.h"

#include "TableCell.h"

#include <QString>
#include <QVariant>

// One paragraph of a report outside a table's cell: "<p …>text</p>", its
// look set by name, as a cell's paragraph is (TableCell); or a heading of a
// level from 1 to 3, "<h1 …>text</h1>".
//
//     Paragraph().bold().align(Paragraph::Align::Right).text(period)
//     Paragraph().heading(1).align(Paragraph::Align::Center).text(title)
//     Paragraph::blank(2)    // two empty lines of room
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

    // The paragraph of the text, which is markup already (escaped where it
    // came from a user or a record).
    QString text(const QString &markup) const;
    // The paragraph of the value, escaped (Markup::escape) and printed as
    // Document::valueText prints it.
    QString value(const QVariant &value) const;
    // The empty paragraph of this look.
    QString empty() const;
    // Empty paragraphs of the plain look, a line of room each.
    static QString blank(int lines = 1);
    // The end of a sheet: what follows begins the next.
    static QString pageBreak();

private:
    friend class PageContent;

    TableCell m_look;
    int m_level = 0;
};
