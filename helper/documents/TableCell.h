#pragma once

#include "helper_global.h"

#include <QString>
#include <QVariant>

// The look of one cell of a report table and of its paragraph, set by
// name: what a typed page (PageContent) gives its cells. The attributes are
// kept in the order they are set.
//
//     page.cell(TableCell::label().width(20).boldText(), QStringLiteral("Kod odpadu"));
//     page.valueCell(TableCell().colSpan(5), code);
class HELPER_EXPORT TableCell
{
public:
    enum class Align { Left, Center, Right };
    // Where the cell's content stands between its top and its bottom.
    enum class Vertical { Top, Middle, Bottom };

    // The background of the cells that name what the cells beside them hold.
    static const char *const Shade;
    // The lighter background of the rows that group the rows below them.
    static const char *const LightShade;

    // A cell of the shade.
    static TableCell label();
    // The look of the head of a column: a label cell of the width, its
    // caption bold and centred.
    static TableCell columnHeadLook(int width);

    // --- The cell's attributes ---
    TableCell &shaded();
    // The width in percent of the table's.
    TableCell &width(int percent);
    TableCell &rowSpan(int rows);
    TableCell &colSpan(int columns);
    // The least height of the cell's row in points.
    TableCell &height(int points);
    TableCell &align(Align alignment);
    TableCell &bold();
    // The room between the cell's frame and its content in points.
    TableCell &padding(int points);
    // The content at the top, middle or bottom ("bottom"), or there and at
    // a side, written in the order given ("top center", "left top").
    TableCell &align(Vertical vertical);
    TableCell &align(Vertical vertical, Align alignment);
    TableCell &align(Align alignment, Vertical vertical);
    // The lighter shade (LightShade), or a background of the colour given.
    TableCell &lightShaded();
    TableCell &background(const char *colour);
    // The frame of the cell: border='1', or '0' for none.
    TableCell &border(int width);

    // --- The paragraph's attributes ---
    TableCell &boldText();
    TableCell &italicText();
    TableCell &alignText(Align alignment);
    // Room below the paragraph in points ("spacing-bottom"), as for a
    // signature under its caption.
    TableCell &spacingBelow(int points);
    // Room above the paragraph and on either side of it in points
    // ("spacing-top", "spacing-left", "spacing-right").
    TableCell &spacingAbove(int points);
    TableCell &spacingLeft(int points);
    TableCell &spacingRight(int points);
    // The type size of the paragraph in points.
    TableCell &fontSize(int points);
    // The paragraph said outright not to be bold ("bold='0'").
    TableCell &regularText();
    // The paragraph turned a quarter to the left, read from the bottom up
    // ("rotate"), as a label down the side of a block.
    TableCell &rotated();

    // The name of an alignment as markup writes it: "left", "center", "right".
    static QLatin1String alignmentName(Align alignment);
    // The name of a vertical place: "top", "middle", "bottom".
    static QLatin1String verticalName(Vertical vertical);

private:
    // The typed page reads a cell's look from its attributes.
    friend class PageContent;
    // Tests write the same look as markup.
    friend class MarkupWriting;

    void append(QString &attributes, QLatin1String name, const QString &value) const;

    QString m_attributes;
    QString m_paragraph;
};
