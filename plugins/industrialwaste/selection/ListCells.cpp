/*
 * Makes the lists' styled cells by value, so a caller's own cell stays unchanged.
 */
#include "ListCells.h"

TableCell ListCells::shaded()
{
    return TableCell::label();
}

TableCell ListCells::light()
{
    return TableCell().lightShaded();
}

TableCell ListCells::boldText(TableCell cell)
{
    cell.boldText();
    return cell;
}
