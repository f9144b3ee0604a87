/*
 * Collects the look of a table cell as two strings of markup attributes, one for the cell and one
 * for its paragraph. Each setter formats its value, passes it to append with one of the two
 * strings and returns the same object, so that calls can be chained. Nothing is replaced or
 * checked: setting an attribute twice writes it twice, in the order of the calls.
 */
#include "TableCell.h"

const char *const TableCell::Shade = "#e5e5e5";
const char *const TableCell::LightShade = "#f7f7f7";

// Returned by value, so the copy is made before the temporary that shaded() refers to is gone.
TableCell TableCell::label()
{
    return TableCell().shaded();
}

// A width of 20 gives the cell " background-color='#e5e5e5' width='20%'" and the paragraph "
// bold='1' align='center'".
TableCell TableCell::columnHeadLook(int width)
{
    return label().width(width).boldText().alignText(Align::Center);
}

// The leading space lets the string follow a tag name or another attribute directly. The value is
// written as it stands, so it must not contain an apostrophe.
void TableCell::append(QString &attributes, QLatin1String name, const QString &value) const
{
    attributes += QLatin1Char(' ');
    attributes += name;
    attributes += QLatin1Char('=');
    attributes += QLatin1Char('\'');
    attributes += value;
    attributes += QLatin1Char('\'');
}

// Writes the same attribute as background() and lightShaded(), so a cell should get just one of
// the three.
TableCell &TableCell::shaded()
{
    append(m_attributes, QLatin1String("background-color"), QLatin1String(Shade));
    return *this;
}

TableCell &TableCell::width(int percent)
{
    append(m_attributes, QLatin1String("width"), QString::number(percent) + QLatin1Char('%'));
    return *this;
}

TableCell &TableCell::rowSpan(int rows)
{
    append(m_attributes, QLatin1String("rowspan"), QString::number(rows));
    return *this;
}

TableCell &TableCell::colSpan(int columns)
{
    append(m_attributes, QLatin1String("colspan"), QString::number(columns));
    return *this;
}

// A bare number, unlike width, which adds a percent sign.
TableCell &TableCell::height(int points)
{
    append(m_attributes, QLatin1String("height"), QString::number(points));
    return *this;
}

TableCell &TableCell::align(Align alignment)
{
    append(m_attributes, QLatin1String("align"), alignmentName(alignment));
    return *this;
}

// Goes to the cell's attributes; boldText writes the same name for the paragraph.
TableCell &TableCell::bold()
{
    append(m_attributes, QLatin1String("bold"), QStringLiteral("1"));
    return *this;
}

TableCell &TableCell::lightShaded()
{
    return background(LightShade);
}

TableCell &TableCell::background(const char *colour)
{
    append(m_attributes, QLatin1String("background-color"), QString::fromLatin1(colour));
    return *this;
}

// A width of 0 is written out as border='0', not left off.
TableCell &TableCell::border(int width)
{
    append(m_attributes, QLatin1String("border"), QString::number(width));
    return *this;
}

TableCell &TableCell::padding(int points)
{
    append(m_attributes, QLatin1String("padding"), QString::number(points));
    return *this;
}

TableCell &TableCell::align(Vertical vertical)
{
    append(m_attributes, QLatin1String("align"), verticalName(vertical));
    return *this;
}

// Both places go into one attribute, as in align='top center'. Two separate align calls would
// write two align attributes instead.
TableCell &TableCell::align(Vertical vertical, Align alignment)
{
    append(m_attributes, QLatin1String("align"), verticalName(vertical) + QLatin1Char(' ') + alignmentName(alignment));
    return *this;
}

TableCell &TableCell::align(Align alignment, Vertical vertical)
{
    append(m_attributes, QLatin1String("align"), alignmentName(alignment) + QLatin1Char(' ') + verticalName(vertical));
    return *this;
}

TableCell &TableCell::boldText()
{
    append(m_paragraph, QLatin1String("bold"), QStringLiteral("1"));
    return *this;
}

TableCell &TableCell::italicText()
{
    append(m_paragraph, QLatin1String("italic"), QStringLiteral("1"));
    return *this;
}

// The paragraph's own align, kept apart from the one the align overloads give the cell.
TableCell &TableCell::alignText(Align alignment)
{
    append(m_paragraph, QLatin1String("align"), alignmentName(alignment));
    return *this;
}

TableCell &TableCell::spacingBelow(int points)
{
    append(m_paragraph, QLatin1String("spacing-bottom"), QString::number(points));
    return *this;
}

TableCell &TableCell::spacingAbove(int points)
{
    append(m_paragraph, QLatin1String("spacing-top"), QString::number(points));
    return *this;
}

TableCell &TableCell::spacingLeft(int points)
{
    append(m_paragraph, QLatin1String("spacing-left"), QString::number(points));
    return *this;
}

TableCell &TableCell::spacingRight(int points)
{
    append(m_paragraph, QLatin1String("spacing-right"), QString::number(points));
    return *this;
}

TableCell &TableCell::fontSize(int points)
{
    append(m_paragraph, QLatin1String("font-size"), QString::number(points));
    return *this;
}

// Does not take back an earlier boldText: the paragraph then holds bold='1' followed by bold='0'.
TableCell &TableCell::regularText()
{
    append(m_paragraph, QLatin1String("bold"), QStringLiteral("0"));
    return *this;
}

TableCell &TableCell::rotated()
{
    append(m_paragraph, QLatin1String("rotate"), QStringLiteral("1"));
    return *this;
}

// Right leaves the switch for the final return, which also gives a value outside the enumeration a
// name. Without a default label, compilers can warn of an enumerator not handled here.
QLatin1String TableCell::alignmentName(Align alignment)
{
    switch (alignment) {
    case Align::Left:
        return QLatin1String("left");
    case Align::Center:
        return QLatin1String("center");
    case Align::Right:
        break;
    }
    return QLatin1String("right");
}

// Built like alignmentName, with "bottom" as the name for whatever the switch does not return
// itself.
QLatin1String TableCell::verticalName(Vertical vertical)
{
    switch (vertical) {
    case Vertical::Top:
        return QLatin1String("top");
    case Vertical::Middle:
        return QLatin1String("middle");
    case Vertical::Bottom:
        break;
    }
    return QLatin1String("bottom");
}
