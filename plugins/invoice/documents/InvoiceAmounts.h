#pragma once

#include "Decimal.h"
#include "TaxRate.h"

#include <QList>
#include <QVariant>

// The amounts of one invoice, each worked out once, so that the printout's
// rows, its totals, its lines per rate, the amount in words and the register
// show one set of figures that add up as printed.
// Each item's net is its quantity times its price as it prints (in złoty and
// grosze, a finer stored price rounded to the grosz), rounded to the grosz. The
// items of one rate form a group (a rate as TaxRate reads it: "23" and
// "23 %" are one rate; a text that gives no tax is a group of its own text):
// its net is the sum of its items' rounded nets, its tax the rate of that
// sum, rounded to the grosz once, its gross the two added. The group's tax is
// shared out among its items in the order of entry: an item's tax is what
// the group's tax grows by as the item's net joins the nets before it, so
// that each item's tax is within a grosz of its rate of its net and the
// items' taxes add up to the group's exactly.
// The invoice's net, tax and gross are the sums of its groups, which are the
// sums of its items' too.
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

    // The amounts of one item: its net, its tax and its gross, each exact
    // when it is within Largest.
    struct Item
    {
        Decimal net;
        Decimal tax;
        Decimal gross;
        // True when the item's price, net, tax and gross are within Largest.
        bool exact = true;
    };
    // A unit price as the invoice prints it and reckons with it: rounded to
    // the grosz, half up (away from zero).
    static Decimal unitPrice(const QVariant &price);
    // The amounts of an item of that quantity, price and rate on an invoice
    // of its own: the net rounded to the grosz, the rate of it rounded to the grosz.
    static Item item(const QVariant &count, const QVariant &price, const QVariant &rate);

    // One rate group.
    struct Group
    {
        // The rate as stored by the group's first item (a text; null for no rate).
        QVariant rate;
        // The sum of the items' nets, in whole grosze.
        qint64 net = 0;

        // The tax in whole grosze: the rate of the net; none for a text that is no rate.
        qint64 tax() const { return taxOf(rate, net); }
        // Net and tax.
        qint64 gross() const { return net + tax(); }
        // True when the net, its tax and the gross are within Largest.
        bool exact() const;
    };

    // No items.
    InvoiceAmounts() = default;

    // Adds an item; a null or non-numeric quantity or price counts as 0.
    void add(const QVariant &count, const QVariant &price, const QVariant &rate);
    // The groups, no rate first, then in the order of their rate texts.
    QList<Group> groups() const { return m_groups; }
    // The items in the order they were added: each one's net, its share of
    // its group's tax and the two added.
    QList<Item> items() const;
    // The sums of the groups, in whole grosze; 0 for an invoice that is not exact.
    qint64 net() const;
    qint64 tax() const;
    qint64 gross() const { return net() + tax(); }
    // True when every item, every group and the invoice's net, tax and gross
    // are within Largest: only then are the figures above the invoice's.
    bool exact() const;

private:
    // The tax of a net in whole grosze at a rate, rounded to the grosz.
    static qint64 taxOf(const QVariant &rate, qint64 net);
    // The index of the group of a rate; -1 for none yet.
    int groupOf(const QVariant &rate) const;

    // An item as added: its rounded net and its rate.
    struct Entry
    {
        qint64 net = 0;
        QVariant rate;
        bool exact = true;
    };
    QList<Entry> m_entries;
    QList<Group> m_groups;
    bool m_itemsExact = true;
};
