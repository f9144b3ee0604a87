#pragma once

#include "Decimal.h"
#include "TaxRate.h"

#include <QList>
#include <QVariant>

// The amounts of one invoice, worked out per tax rate. The items of one rate
// form a group (a rate as TaxRate reads it: "23" and "23 %" are one rate; a
// text that gives no tax is a group of its own text): its net is the exact
// sum of its items' quantity times price, rounded to the grosz once; its tax
// is the rate of that exact sum, rounded to the grosz once; its gross is the
// two added.
// The invoice's net, tax and gross are the sums of its groups, so that the
// printout's totals, its lines per rate, the amount in words and the
// register all show one and the same set of figures.
// Every amount is exact or refused: an item or an invoice with an amount
// past Largest either way (its net, tax or gross, a group's or the
// invoice's) is not exact, and neither the item editor saves it nor a
// printout prints its figures.
class InvoiceAmounts
{
public:
    // The largest amount, in grosze, an invoice computes and prints:
    // 999 999 999 999,99 zł.
    static constexpr qint64 Largest = 99'999'999'999'999;
    // The largest amount as the user reads it, its groups joined by no-break spaces.
    static QString largestText();

    // The amounts of one item: its net (quantity times price, rounded to
    // the grosz), its tax (the rate of the net, rounded to the grosz) and
    // its gross, each exact when it is within Largest.
    struct Item
    {
        Decimal net;
        Decimal tax;
        Decimal gross;
        // True when the item's price, net, tax and gross are within Largest.
        bool exact = true;
    };
    // The amounts of an item of that quantity, price and rate.
    static Item item(const QVariant &count, const QVariant &price, const QVariant &rate);

    // One rate group.
    struct Group
    {
        // The rate as stored by the group's first item (a text; null for no rate).
        QVariant rate;
        // The exact sum of the group's items.
        Decimal exactNet;

        // The net in whole grosze.
        qint64 net() const { return exactNet.grosze(); }
        // The tax in whole grosze: the rate of the exact net; none for a
        // text that is no rate.
        qint64 tax() const { return (TaxRate::percent(rate).percent() * exactNet).grosze(); }
        // Net and tax.
        qint64 gross() const { return net() + tax(); }
        // True when the exact net, its tax and the gross are within Largest.
        bool exact() const;
    };

    // No items.
    InvoiceAmounts() = default;

    // Adds an item; a null or non-numeric quantity or price counts as 0.
    void add(const QVariant &count, const QVariant &price, const QVariant &rate);
    // The groups, no rate first, then in the order of their rate texts.
    QList<Group> groups() const { return m_groups; }
    // The sums of the groups, in whole grosze; 0 for an invoice that is not exact.
    qint64 net() const;
    qint64 tax() const;
    qint64 gross() const { return net() + tax(); }
    // True when every item, every group and the invoice's net, tax and gross
    // are within Largest: only then are the figures above the invoice's.
    bool exact() const;

private:
    QList<Group> m_groups;
    bool m_itemsExact = true;
};
