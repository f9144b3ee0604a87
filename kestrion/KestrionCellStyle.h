#pragma once

#include "kestrion_global.h"

#include <QColor>
#include <QtGlobal>

namespace Kestrion {

// The look of a cell of a report table: the rows and columns it spans, the
// width it asks of the table, the height it asks of its row, its padding,
// frame, fill and where its content stands. A value: set what differs from
// the defaults (one row and column, no width or height asked, the table's
// padding and frame, no fill, left and in the middle).
//
//     CellStyle().columnSpan(2).width(20).background(QColor(0xe5, 0xe5, 0xe5))
class KESTRION_EXPORT CellStyle
{
public:
    /// Sets the number of rows and of columns the cell covers.
    CellStyle &rowSpan(int rows);
    CellStyle &columnSpan(int columns);
    /// Asks for the cell's columns a width in per cent of the table's; -1 asks none.
    CellStyle &width(int percent);
    /// Asks the cell's row at least this height, in device units; -1 asks none.
    CellStyle &height(int units);
    /// Sets the room between the cell's frame and its content, in device units; -1 takes the table's.
    CellStyle &padding(int units);
    /// Sets the frame: drawn, with the fill, where above 0; -1 takes the table's.
    CellStyle &border(double border);
    /// Sets the fill of the cell.
    CellStyle &background(QColor const &color);
    /// Sets where the content stands: left, centre or right, top, middle or bottom.
    CellStyle &align(Qt::Alignment alignment);

    int rowSpan() const { return m_rowSpan; }
    int columnSpan() const { return m_columnSpan; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int padding() const { return m_padding; }
    double border() const { return m_border; }
    QColor backgroundColor() const { return m_background; }
    Qt::Alignment alignment() const { return m_alignment; }

    bool operator==(CellStyle const &other) const;
    bool operator!=(CellStyle const &other) const { return !(*this == other); }
    /// A hash of the style, for styles kept once.
    size_t hash(size_t seed) const;
    friend size_t qHash(CellStyle const &style, size_t seed = 0) { return style.hash(seed); }

private:
    QColor m_background = Qt::transparent;
    double m_border = -1;
    int m_rowSpan = 1;
    int m_columnSpan = 1;
    int m_width = -1;
    int m_height = -1;
    int m_padding = -1;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};


} // namespace Kestrion
