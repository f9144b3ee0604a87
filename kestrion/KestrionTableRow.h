#pragma once

#include <QList>

namespace Kestrion {

class TableCell;

// One row of a report table as the reader hands it over: its cells in markup
// order and whether it repeats at the top of every later piece of the table.
struct TableRow
{
    QList<TableCell *> cells;
    bool header = false;
};

} // namespace Kestrion
