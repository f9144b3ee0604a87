#pragma once

#include "CardColumn.h"
#include "testing/PlainRows.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rows of a record card's table of masses, each as its cells' texts by
// CardColumn: a cell of one paragraph for every column, the
// dates, card numbers, processes, kinds and the keeper centred, the masses
// right, and nothing else set.
inline QList<QStringList> recordRows(const QString &markup)
{
    QStringList alignments;
    for (int column = 0; column < CardColumnCount; ++column)
        alignments.append(QStringLiteral("right"));
    for (const int centred : {DateColumn, AcceptedCardNumber,
                              ManagementProcess, ManagementKind,
                              TransferredCardNumber, PreparedBy})
        alignments[centred] = QStringLiteral("center");
    return alignedCells(markup, alignments);
}
