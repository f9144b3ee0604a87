/*
 * Gives cells neutral defaults: no requested size, one grid position, no width from which the
 * height is known to hold, and no saved measures, so restoreMeasures takes none to match
 * saveMeasures.
 */
#include "KestrionTableCell_p.h"

#include <climits>

namespace Kestrion {

QSize TableCell::requestedSize() const
{
    return QSize(-1, -1);
}

int TableCell::rowSpan() const
{
    return 1;
}

int TableCell::columnSpan() const
{
    return 1;
}

TableCell::~TableCell() = default;

int TableCell::leastWidth() const
{
    return 0;
}

int TableCell::keepsHeightFrom() const
{
    return INT_MAX;
}

void TableCell::saveMeasures(QVector<int> &) const
{
}

int TableCell::restoreMeasures(int const *, int)
{
    return 0;
}

void TableCell::dropShaped()
{
}

bool TableCell::isComplete() const
{
    return true;
}

} // namespace Kestrion
