#include "InvoiceAmounts.h"

#include <algorithm>

void InvoiceAmounts::add(const QVariant &count, const QVariant &price, const QVariant &rate)
{
    const Decimal net = Decimal::fromVariant(count) * Decimal::fromVariant(price);
    const auto sameRate = [&rate](const Group &group) {
        return group.rate.isNull() == rate.isNull() && group.rate.toString() == rate.toString();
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
