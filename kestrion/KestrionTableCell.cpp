#include "KestrionTableCell.h"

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

} // namespace Kestrion
