#pragma once

#include <QRect>

namespace Kestrion {

class TableCell;

// The share of one page that a table cell has when its row is divided over
// pages: its frame there, and the band of its content shown inside it.
struct CellPart
{
    TableCell *cell = nullptr;
    QRect frame;         // in the coordinates of the row's part on that page
    int top = 0;         // content shown: from this height of the stacked blocks
    int height = 0;      // this high (0: the frame alone)
    qreal scale = 1;     // content too tall for a whole page is shown smaller
};

} // namespace Kestrion
