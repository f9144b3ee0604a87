#pragma once

#include "helper_global.h"

#include "Decimal.h"

#include <QVariant>

// A percentage a document prints, by one rule for every document: the
// quotient of two figures as they print beside it (each the decimal typed,
// or an exact sum, rounded half away from zero at the decimals it prints
// with), times 100, rounded once half away from zero at the percentage's
// decimals. Where the form does not print the figures, they are taken as it
// would print them (its masses at the user's precision). So a reader who
// divides the printed figures gets the printed percentage.
class HELPER_EXPORT PrintedPercent
{
public:
    // The percentage of part in whole, the figures printed with
    // figureDecimals, the percentage with percentDecimals; null where the
    // whole prints as 0.
    static QVariant of(const Decimal &part, const Decimal &whole, int figureDecimals, int percentDecimals);
    // The same of masses printed at the user's precision, the percentage too.
    static QVariant ofMasses(const Decimal &part, const Decimal &whole);
};
