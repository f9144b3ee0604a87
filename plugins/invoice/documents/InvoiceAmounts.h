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
class InvoiceAmounts
{
public:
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
    };

    // No items.
    InvoiceAmounts() = default;

    // Adds an item; a null or non-numeric quantity or price counts as 0.
    void add(const QVariant &count, const QVariant &price, const QVariant &rate);
    // The groups, no rate first, then in the order of their rate texts.
    QList<Group> groups() const { return m_groups; }
    // The sums of the groups, in whole grosze.
    qint64 net() const;
    qint64 tax() const;
    qint64 gross() const { return net() + tax(); }

private:
    QList<Group> m_groups;
};
