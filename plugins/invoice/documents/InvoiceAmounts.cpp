#include "InvoiceAmounts.h"

#include <algorithm>

void InvoiceAmounts::add(const QVariant &count, const QVariant &price, const QVariant &rate)
{
    const Decimal net = Decimal::fromVariant(count) * Decimal::fromVariant(price);
    // One rate, however it is written; a text that gives no tax by its text.
    const Decimal percent = TaxRate::percent(rate);
    const auto sameRate = [&rate, &percent](const Group &group) {
        if (group.rate.isNull() || rate.isNull())
            return group.rate.isNull() == rate.isNull();
        const Decimal other = TaxRate::percent(group.rate);
        if (!percent.isZero() || !other.isZero())
            return percent.toString() == other.toString();
        return group.rate.toString() == rate.toString();
    };
    const auto found = std::find_if(m_groups.begin(), m_groups.end(), sameRate);
    if (found != m_groups.end()) {
        found->exactNet = found->exactNet + net;
        return;
    }
    const auto place = std::find_if(m_groups.begin(), m_groups.end(), [&rate](const Group &other) {
        if (rate.isNull() || other.rate.isNull())
            return rate.isNull() && !other.rate.isNull();
        return rate.toString() < other.rate.toString();
    });
    m_groups.insert(place, Group{ rate, net });
}

qint64 InvoiceAmounts::net() const
{
    qint64 sum = 0;
    for (const Group &group : m_groups)
        sum += group.net();
    return sum;
}

qint64 InvoiceAmounts::tax() const
{
    qint64 sum = 0;
    for (const Group &group : m_groups)
        sum += group.tax();
    return sum;
}
