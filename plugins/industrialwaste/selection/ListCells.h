#pragma once

#include "TableCell.h"

// The cells of the selection lists: their shades and their bold.
class ListCells
{
public:
    // A cell of the shade (TableCell::Shade) or of the light shade.
    static TableCell shaded();
    static TableCell light();
    // The cell with its paragraph bold.
    static TableCell boldText(TableCell cell);
};
