#pragma once

#include <QList>
#include <QVector>

namespace Kestrion {

class TableCell;

// One row of a report table as the reader hands it over: its cells in markup
// order and whether it repeats at the top of every later piece of the table.
// Of a table kept as markup, where each cell ends in the markup (bytes of its
// UTF-8 text), the first beginning where the row's start tag ends.
struct TableRow
{
    QList<TableCell *> cells;
    bool header = false;
    qint64 cellsBegin = -1;
    QVector<qint64> cellEnds;
};

} // namespace Kestrion
