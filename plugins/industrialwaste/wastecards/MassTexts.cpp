#include "MassTexts.h"

#include "Decimal.h"
#include "Variants.h"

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
    const Decimal value = Decimal::fromVariant(mass);
    // A positive mass too small for the decimals prints as their smallest
    // unit, never as none.
    const Decimal unit = Decimal::fromVariant(QStringLiteral("1e-%1").arg(decimals));
    return (value.sign() > 0 && value < unit ? unit : value).text(decimals);
}
