#pragma once

#include "kestrion_global.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QVector>

class QPainter;

namespace Kestrion {

struct CellPart;

// A cell of a report table, as the table lays it out and paints it.
class KESTRION_AUTOTEST_EXPORT TableCell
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

    /// Returns the space kept free between the cell's frame and its content.
    virtual int padding() const = 0;
    /// Returns the height of the cell's content at its last placement, without padding.
    virtual int contentHeight() const = 0;
    /// Returns the heights, from the content's top, at which the content may continue on
    /// another page: ascending, each above 0 and below the content's height.
    virtual QList<int> contentCuts() const = 0;
    /// Paints the cell's share of one page of a row divided over pages.
    virtual void paintPart(QPainter *painter, CellPart const &part) = 0;

    /// Measured last for its natural size, returns the least cell width from which the cell
    /// is as high as its natural height; INT_MAX when its height may depend on the width
    /// otherwise (the default).
    virtual int keepsHeightFrom() const;
    /// Measured for its natural size, returns the least cell width its content needs (a number
    /// or code it holds, whole, in the smallest type); 0 for none (the default).
    virtual int leastWidth() const;
    /// Appends to measures what the cell, keeping its height from some width, needs to be
    /// placed again later without being measured for its natural size.
    virtual void saveMeasures(QVector<int> &measures) const;
    /// Takes back, from at most count of them, the measures saved by a cell read from the same
    /// markup; returns how many it took.
    virtual int restoreMeasures(int const *measures, int count);
    /// Returns false when one of the renderer's bounds left part of the cell's content out.
    virtual bool isComplete() const;
    /// Lets go of everything the cell's content shaped (BlockInterface::dropShaped); nothing by
    /// default.
    virtual void dropShaped();
};

} // namespace Kestrion
