/*
 * Builds up a cell's look through chained setters, each storing its value as given and returning
 * the same object. Comparison and hash cover the same fields, which lets equal styles be found and
 * kept once.
 */
#include "KestrionCellStyle.h"

#include <QHashFunctions>

namespace Kestrion {

CellStyle &CellStyle::rowSpan(int rows)
{
    m_rowSpan = rows;
    return *this;
}

CellStyle &CellStyle::columnSpan(int columns)
{
    m_columnSpan = columns;
    return *this;
}

CellStyle &CellStyle::width(int percent)
{
    m_width = percent;
    return *this;
}

CellStyle &CellStyle::height(int units)
{
    m_height = units;
    return *this;
}

CellStyle &CellStyle::padding(int units)
{
    m_padding = units;
    return *this;
}

CellStyle &CellStyle::border(double border)
{
    m_border = border;
    return *this;
}

CellStyle &CellStyle::background(QColor const &color)
{
    m_background = color;
    return *this;
}

CellStyle &CellStyle::align(Qt::Alignment alignment)
{
    m_alignment = alignment;
    return *this;
}

bool CellStyle::operator==(CellStyle const &other) const
{
    return m_rowSpan == other.m_rowSpan && m_columnSpan == other.m_columnSpan && m_width == other.m_width
            && m_height == other.m_height && m_padding == other.m_padding && m_border == other.m_border
            && m_alignment == other.m_alignment && m_background == other.m_background;
}

size_t CellStyle::hash(size_t seed) const
{
    const CellStyle &style = *this;
    // The colour enters as its rgba value, so colours that differ more finely than 8 bits a
    // channel share a hash and are told apart by operator==. A field hashed here must also be
    // compared there, or equal styles could hash differently.
    return qHashMulti(seed, style.rowSpan(), style.columnSpan(), style.width(), style.height(), style.padding(),
                      style.border(), int(style.alignment()), style.backgroundColor().rgba());
}

} // namespace Kestrion
