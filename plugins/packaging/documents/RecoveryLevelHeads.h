#pragma once

#include "CellRow.h"
#include "TableCell.h"

#include <QString>
#include <QStringList>

// The head cells that the packaging reports' recovery tables share: of
// their first row from "Masa odpadów poddanych", of their second row from
// "odzyskowi:" (their tall cells of the given layout), and their third row,
// the masses recovered and recycled in all and in the reporting year.
struct RecoveryLevelHeads
{
    CellRow::Cells first;
    CellRow::Cells second;
    CellRow::Cells third;

    // The levels are the captions of the level pairs the table prints
    // ("Wymagany poziom:", "Osiągnięty poziom:"), each over its recovery and
    // recycling percentages; the surplus is the caption of the last pair.
    static RecoveryLevelHeads of(const TableCell &tall, const TableCell &column, const QStringList &levels,
                                 const QString &surplus);
};
