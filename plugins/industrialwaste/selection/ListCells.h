#pragma once

#include "TableCell.h"

// The cells of the selection lists. Their markup quotes the shades and the
// paragraph's bold with double quotes, every other attribute with single
// ones; each piece leaves the cell set for single quotes.
class ListCells
{
public:
    // A cell of the shade (TableCell::Shade) or of the light shade.
    static TableCell shaded();
    static TableCell light();
    // The cell with its paragraph bold.
    static TableCell boldText(TableCell cell);
};
