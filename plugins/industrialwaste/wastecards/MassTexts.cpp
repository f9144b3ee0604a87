#include "MassTexts.h"

#include "Variants.h"

#include <cmath>

QString MassTexts::massText(const QVariant &mass, const bool &emptyWhenNull)
{
    return format(mass, emptyWhenNull, 3);
}

QString MassTexts::massText4(const QVariant &mass, const bool &emptyWhenNull)
{
    return format(mass, emptyWhenNull, 4);
}

QString MassTexts::format(const QVariant &mass, const bool &emptyWhenNull, int decimals)
{
    if (emptyWhenNull && Variants::isNull(mass))
        return QString();
    double value = mass.toDouble();
    const double smallest = std::pow(10.0, -decimals);
    if (value > 0 && value < smallest)
        value = smallest;
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}
