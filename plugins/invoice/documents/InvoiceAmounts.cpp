/*
 * Turns quantities, prices and rates into net, tax and gross amounts in whole grosze. add() checks
 * an item by itself, records it as an entry and puts its net into the group of its rate; the other
 * methods read the entries and groups without changing them, so they can be asked between
 * additions. One item that is not exact makes the whole invoice inexact, and no method sets that
 * flag back.
 */
#include "InvoiceAmounts.h"

#include <algorithm>

QString InvoiceAmounts::largestText()
{
    // With no-break spaces: the amount never divides at the end of a line.
    return QStringLiteral("999\u00A0999\u00A0999\u00A0999,99\u00A0zł");
}

qint64 InvoiceAmounts::taxOf(const QVariant &rate, qint64 net)
{
    return (TaxRate::percent(rate).percent() * Decimal::fromGrosze(net)).grosze();
}

Decimal InvoiceAmounts::unitPrice(const QVariant &price)
{
    return Decimal::fromVariant(price).rounded(2);
}

InvoiceAmounts::Item InvoiceAmounts::item(const QVariant &count, const QVariant &price,
                                          const QVariant &rate)
{
    const Decimal unitPrice = InvoiceAmounts::unitPrice(price);
    const Decimal exactNet = Decimal::fromVariant(count) * unitPrice;
    Item item;
    item.exact = unitPrice.fitsGrosze(Largest) && exactNet.fitsGrosze(Largest);
    // The bound is tested on the Decimal before anything becomes a 64-bit number; an item refused
    // here returns with its amounts at their defaults.
    if (!item.exact)
        return item;
    const Group alone{ rate, exactNet.grosze() };
    item.exact = alone.exact();
    item.net = Decimal::fromGrosze(alone.net);
    item.tax = Decimal::fromGrosze(alone.tax());
    item.gross = Decimal::fromGrosze(alone.gross());
    return item;
}

bool InvoiceAmounts::Group::exact() const
{
    const Decimal exactTax = TaxRate::percent(rate).percent() * Decimal::fromGrosze(net);
    // The conditions run in order: gross() adds net and tax as 64-bit numbers and is reached only
    // once both lie within Largest.
    return Decimal::fromGrosze(net).fitsGrosze(Largest) && exactTax.fitsGrosze(Largest)
            && Decimal::fromGrosze(gross()).fitsGrosze(Largest);
}

int InvoiceAmounts::groupOf(const QVariant &rate) const
{
    // One rate, however it is written; a text that gives no tax by its text.
    const Decimal percent = TaxRate::percent(rate);
    const auto sameRate = [&rate, &percent](const Group &group) {
        if (group.rate.isNull() || rate.isNull())
            return group.rate.isNull() == rate.isNull();
        const Decimal other = TaxRate::percent(group.rate);
        // Two rates that both come to zero can still be different texts, so they go on to the
        // comparison of texts below.
        if (!percent.isZero() || !other.isZero())
            return percent.toString() == other.toString();
        return group.rate.toString() == rate.toString();
    };
    const auto found = std::find_if(m_groups.begin(), m_groups.end(), sameRate);
    return found == m_groups.end() ? -1 : int(found - m_groups.begin());
}

void InvoiceAmounts::add(const QVariant &count, const QVariant &price, const QVariant &rate)
{
    const bool itemExact = item(count, price, rate).exact;
    m_itemsExact = m_itemsExact && itemExact;
    // A refused item still gets an entry and a group, with a net of 0, so that items() returns one
    // result for each add().
    const qint64 net = itemExact ? (Decimal::fromVariant(count) * unitPrice(price)).grosze() : 0;
    m_entries.append(Entry{ net, rate, itemExact });
    const int group = groupOf(rate);
    if (group >= 0) {
        m_groups[group].net += net;
        return;
    }
    // The order is by text, not by size: "23" stands before "8". A null rate goes to the front,
    // where no other null group can be, as groupOf() found none.
    const auto place = std::find_if(m_groups.begin(), m_groups.end(), [&rate](const Group &other) {
        if (rate.isNull() || other.rate.isNull())
            return rate.isNull() && !other.rate.isNull();
        return rate.toString() < other.rate.toString();
    });
    m_groups.insert(place, Group{ rate, net });
}

QList<InvoiceAmounts::Item> InvoiceAmounts::items() const
{
    // The nets of each group's items so far, and their tax.
    QList<qint64> netsBefore(m_groups.size(), 0);
    QList<Item> items;
    items.reserve(m_entries.size());
    for (const Entry &entry : m_entries) {
        Item item;
        item.exact = entry.exact;
        if (entry.exact) {
            // Looked up by rate again, since an insertion in add() shifts the indexes of the
            // groups behind it.
            const int group = groupOf(entry.rate);
            const QVariant &rate = m_groups.at(group).rate;
            const qint64 taxBefore = taxOf(rate, netsBefore.at(group));
            netsBefore[group] += entry.net;
            item.net = Decimal::fromGrosze(entry.net);
            // Two nets of 33 grosze at 23 %: the tax of 33 is 8 (7.59) and of 66 it is 15 (15.18),
            // so the items get 8 and 7.
            item.tax = Decimal::fromGrosze(taxOf(rate, netsBefore.at(group)) - taxBefore);
            item.gross = item.net + item.tax;
        }
        items.append(item);
    }
    return items;
}

qint64 InvoiceAmounts::net() const
{
    if (!exact())
        return 0;
    qint64 sum = 0;
    for (const Group &group : m_groups)
        sum += group.net;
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
        net = net + Decimal::fromGrosze(group.net);
        tax = tax + Decimal::fromGrosze(group.tax());
    }
    return net.fitsGrosze(Largest) && tax.fitsGrosze(Largest) && (net + tax).fitsGrosze(Largest);
}
