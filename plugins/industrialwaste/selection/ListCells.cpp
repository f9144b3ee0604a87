#include "ListCells.h"

using Quotes = TableCell::Quotes;

TableCell ListCells::shaded()
{
    return TableCell::label(Quotes::Double).quotes(Quotes::Single);
}

TableCell ListCells::light()
{
    return TableCell(Quotes::Double).lightShaded().quotes(Quotes::Single);
}

TableCell ListCells::boldText(TableCell cell)
{
    cell.quotes(Quotes::Double).boldText().quotes(Quotes::Single);
    return cell;
}
