#include "InvoiceAmounts.h"

#include <algorithm>

QString InvoiceAmounts::largestText()
{
    // With no-break spaces: the amount never divides at the end of a line.
    return QStringLiteral("999\u00A0999\u00A0999\u00A0999,99\u00A0zł");
}

InvoiceAmounts::Item InvoiceAmounts::item(const QVariant &count, const QVariant &price,
                                          const QVariant &rate)
{
    const Decimal unitPrice = Decimal::fromVariant(price);
    const Decimal exactNet = Decimal::fromVariant(count) * unitPrice;
    Item item;
    item.exact = unitPrice.fitsGrosze(Largest) && exactNet.fitsGrosze(Largest);
    if (!item.exact)
        return item;
    item.net = Decimal::fromGrosze(exactNet.grosze());
    item.tax = Decimal::fromGrosze((TaxRate::percent(rate).percent() * item.net).grosze());
    item.gross = item.net + item.tax;
    item.exact = (TaxRate::percent(rate).percent() * item.net).fitsGrosze(Largest)
            && item.gross.fitsGrosze(Largest);
    return item;
}

bool InvoiceAmounts::Group::exact() const
{
    const Decimal exactTax = TaxRate::percent(rate).percent() * exactNet;
    return exactNet.fitsGrosze(Largest) && exactTax.fitsGrosze(Largest)
            && Decimal::fromGrosze(net() + tax()).fitsGrosze(Largest);
}

void InvoiceAmounts::add(const QVariant &count, const QVariant &price, const QVariant &rate)
{
    m_itemsExact = m_itemsExact && item(count, price, rate).exact;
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
    if (!exact())
        return 0;
    qint64 sum = 0;
    for (const Group &group : m_groups)
        sum += group.net();
    return sum;
}

qint64 InvoiceAmounts::tax() const
{
    if (!exact())
        return 0;
    qint64 sum = 0;
    for (const Group &group : m_groups)
        sum += group.tax();
    return sum;
}

bool InvoiceAmounts::exact() const
{
    if (!m_itemsExact)
        return false;
    // Groups within the bound have 64-bit grosze; their sums are checked in full.
    Decimal net;
    Decimal tax;
    for (const Group &group : m_groups) {
        if (!group.exact())
            return false;
        net = net + Decimal::fromGrosze(group.net());
        tax = tax + Decimal::fromGrosze(group.tax());
    }
    return net.fitsGrosze(Largest) && tax.fitsGrosze(Largest) && (net + tax).fitsGrosze(Largest);
}
