#pragma once

#include <QList>
#include <QVector>

namespace Kestrion {

class TableCell;

// One row of a report table as the reader hands it over: its cells in markup
// order, whether it repeats at the top of every later piece of the table
// (header="1") and whether it stays on the page of the row after it
// (keep-with-next="1": a group's band over the rows it names).
// Of a table kept as markup, where each cell ends in the markup (bytes of its
// UTF-8 text), the first beginning where the row's start tag ends.
struct TableRow
{
    QList<TableCell *> cells;
    bool header = false;
    bool keepWithNext = false;
    qint64 cellsBegin = -1;
    QVector<qint64> cellEnds;
};

} // namespace Kestrion
