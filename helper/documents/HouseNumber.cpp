/*
 * Trims both numbers and drops the slashes where they meet, so that "12/" and "//3" also give
 * "12/3".
 */
#include "HouseNumber.h"

QString HouseNumber::join(const QString &house, const QString &flat)
{
    QString number = house.trimmed();
    QString local = flat.trimmed();
    while (local.startsWith(QLatin1Char('/')))
        local.remove(0, 1);
    // Returned before the cut below, so a house number without a flat keeps any slash at its end.
    if (local.isEmpty())
        return number;
    while (number.endsWith(QLatin1Char('/')))
        number.chop(1);
    return number + QLatin1Char('/') + local;
}
