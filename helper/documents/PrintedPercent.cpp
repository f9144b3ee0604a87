/*
 * Divides figures only after rounding them as printed.
 */
#include "PrintedPercent.h"

#include "Session.h"

QVariant PrintedPercent::of(const Decimal &part, const Decimal &whole, int figureDecimals, int percentDecimals)
{
    const Decimal base = whole.rounded(figureDecimals);
    // Tested after rounding: a whole of 0.004 at 2 decimals is 0 here and gives null, not a
    // division by zero.
    if (base.isZero() || base.outOfRange())
        return QVariant();
    return (part.rounded(figureDecimals) * Decimal::fromInteger(100)).dividedBy(base, percentDecimals).variant();
}

QVariant PrintedPercent::ofMasses(const Decimal &part, const Decimal &whole)
{
    const int precision = Session::instance().precision();
    return of(part, whole, precision, precision);
}
