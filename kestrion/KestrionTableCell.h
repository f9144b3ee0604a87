#pragma once

#include "kestrion_global.h"

#include <QRect>
#include <QSize>

class QPainter;

namespace Kestrion {

// A cell of a report table, as the table lays it out and paints it.
class KESTRION_EXPORT TableCell
{
public:
    /// Returns the requested width (per cent of the table) and height (device units); -1 for none.
    virtual QSize requestedSize() const;
    /// Returns the cell's natural size: its content on one unbounded line, with padding.
    virtual QSize sizeHint() const = 0;
    /// Returns the number of grid rows the cell covers.
    virtual int rowSpan() const;
    /// Returns the number of grid columns the cell covers.
    virtual int columnSpan() const;
    /// Places the cell; returns the rectangle it takes, taller than asked when its content needs it.
    virtual QRect setGeometry(QRect const &rect) = 0;
    /// Paints the cell at its geometry in table coordinates.
    virtual void paint(QPainter *painter) = 0;

    virtual ~TableCell();
};

} // namespace Kestrion
