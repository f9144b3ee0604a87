#pragma once

#include "testing/PlainRows.h"

#include <QString>
#include <QStringList>

// The rows of a table of masses by method or by waste in a page's markup:
// number and code centred, description left, mass right, each as its cells'
// texts joined by "|".
inline QStringList weightRows(const QString &markup)
{
    return alignedRows(markup, {QStringLiteral("center"), QStringLiteral("center"), QStringLiteral("left"),
                                QStringLiteral("right")});
}

// A page of a statistic of waste the holder treated itself, as "code, PCB
// cell: row; row; ..." with the rows' cells joined by "|".
inline QString treatmentPageSummary(const QString &markup)
{
    return labelledValue(markup, QStringLiteral("Kod odpadu ")) + QStringLiteral(", ")
            + labelledValue(markup, QString::fromUtf8("Procentowa zawartość PCB w odpadzie ")) + QStringLiteral(": ")
            + weightRows(markup).join(QStringLiteral("; "));
}
