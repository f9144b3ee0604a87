/*
 * Translates the styles a content names by number into the bounded looks its blocks and cells are
 * built with. Paragraph looks are made on first use and kept, while cell looks are worked out on
 * each call because they depend on the table around the cell. A number outside the lists gets the
 * look of a default style in both cases.
 */
#include "KestrionContentSource_p.h"

#include "KestrionContentData_p.h"
#include "KestrionMarkupValues_p.h"
#include "KestrionReadBounds_p.h"

namespace Kestrion {

namespace {

// A paragraph style as its blocks take it: bounded as markup's values are.
TextLook lookOf(TextStyle const &style)
{
    TextLook look;
    look.spacingBottom = MarkupValues::length(style.spacingBottom());
    look.spacingTop = MarkupValues::length(style.spacingTop());
    look.spacingLeft = MarkupValues::length(style.spacingLeft());
    look.spacingRight = MarkupValues::length(style.spacingRight());
    look.fontSize = qMin(style.fontSize(), ReadBounds::maxFontSize);
    look.background = MarkupValues::color(style.backgroundColor());
    look.border = MarkupValues::color(style.frameColor());
    look.font = MarkupValues::color(style.fontColor());
    look.borderWidth = float(MarkupValues::boundedReal(style.frameWidth(), 0, ReadBounds::maxLength));
    look.family = style.fontFamily();
    look.bold = style.isBold();
    look.rotated = style.isRotated();
    look.italic = style.isItalic();
    look.aligned = true;
    look.alignment = MarkupValues::textAlignment(style.alignment());
    return look;
}

} // namespace

// The slots are sized once, one for each paragraph style, so filling one later does not move the
// looks textLook has already given out by reference.
ContentSource::ContentSource(ReportContent const &content)
    : m_content(content)
    , m_textLooks(content.d->textStyles.size())
    , m_textLooked(content.d->textStyles.size(), false)
{
}

ContentData const &ContentSource::data() const
{
    return *m_content.d;
}

QByteArray const &ContentSource::bytes() const
{
    return data().bytes;
}

TextLook const &ContentSource::textLook(int number)
{
    static const TextLook usual = lookOf(TextStyle());
    if (number < 0 || number >= m_textLooks.size())
        return usual;
    // The separate flag is needed because an unfilled slot holds a default TextLook, which cannot
    // be told from a finished one.
    if (!m_textLooked.at(number)) {
        m_textLooks[number] = lookOf(data().textStyles.at(number));
        m_textLooked[number] = true;
    }
    return m_textLooks.at(number);
}

CellLook ContentSource::cellLook(int number, double tableBorder, int tablePadding) const
{
    const CellStyle style = number >= 0 && number < data().cellStyles.size() ? data().cellStyles.at(number)
                                                                              : CellStyle();
    CellLook look;
    // A span below 1 is raised to 1, so a cell takes up at least one row and one column.
    look.rowSpan = qBound(1, style.rowSpan(), ReadBounds::maxSpan);
    look.columnSpan = qBound(1, style.columnSpan(), ReadBounds::maxSpan);
    look.requestedWidth = MarkupValues::optionalLength(style.width(), 100);
    look.requestedHeight = MarkupValues::optionalLength(style.height(), ReadBounds::maxLength);
    // Not given, the usual padding and frame, which follow the table's.
    look.padding = style.padding() >= 0 ? MarkupValues::length(style.padding()) : 5;
    look.border = style.border() >= 0
            ? MarkupValues::boundedReal(style.border(), -ReadBounds::maxLength, ReadBounds::maxLength)
            : 1;
    // Has to come after padding and border are set, since it works on them. A padding given as 5
    // looks the same to it as one not given.
    look.followTable(tableBorder, tablePadding);
    look.background = MarkupValues::color(style.backgroundColor());
    look.alignment = MarkupValues::cellAlignment(style.alignment());
    return look;
}

} // namespace Kestrion
