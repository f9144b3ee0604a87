#pragma once

#include "Paragraph.h"
#include "TableCell.h"

#include <QString>
#include <QVariant>

// The markup of a cell or a paragraph of the given look, written by hand:
// for the tests that give the renderer a page as markup, or compare a typed
// page (PageContent) with the same page written as markup. Tables and rows
// are written by TableMarkup.
class MarkupWriting
{
public:
    // The cell with one paragraph of the text, which is markup already
    // (escaped where it came from a user or a record).
    static QString text(const TableCell &look, const QString &markup);
    // The paragraph alone, "<p …>markup</p>", for a cell that holds more.
    static QString paragraph(const TableCell &look, const QString &markup);
    // The cell with one paragraph of the value, escaped (Markup::escape)
    // and printed as Document::valueText prints it; empty for null.
    static QString value(const TableCell &look, const QVariant &value);
    // The cell with a paragraph of the caption, markup already, over one of
    // the value, printed as `value` prints it.
    static QString captioned(const TableCell &look, const QString &caption, const QVariant &value);
    // The cell round markup of its own (paragraphs, a check box, a table).
    static QString holding(const TableCell &look, const QString &markup);

    // The paragraph of the text, which is markup already: "<p …>text</p>",
    // "<h1 …>text</h1>".
    static QString text(const Paragraph &look, const QString &markup);
    // Empty paragraphs of the plain look, a line of room each.
    static QString blank(int lines = 1);
    // The end of a sheet: what follows begins the next.
    static QString pageBreak();
};
