#pragma once

#include "helper_global.h"

#include "TableCell.h"

#include <QString>
#include <QVariant>

// One paragraph of a report outside a table's cell: "<p …>text</p>", its
// look set by name, as a cell's paragraph is (TableCell).
//
//     Paragraph().bold().align(Paragraph::Align::Right).text(period)
//     Paragraph::blank(2)    // two empty lines of room
class HELPER_EXPORT Paragraph
{
public:
    using Align = TableCell::Align;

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

private:
    TableCell m_look;
};
