#pragma once

#include "Document.h"
#include "InvoiceAmounts.h"

class PageContent;

// The printed invoice: heading with the number, the parties, the items with
// their net, tax and gross amounts in złoty and grosze, the totals, the
// breakdown per tax rate, the amount to pay in words and the remarks.
// Amounts are exact decimals, in whole grosze (a half grosz away from zero),
// all of them from InvoiceAmounts: each column of the items adds up to the
// totals, the lines per rate add up to the totals, and the amount to pay and
// the words are the totals' gross. An invoice whose amounts are not exact
// prints none of them and says so. The head of the item table stands at the
// top of every sheet the table runs over.
class SimpleInvoice : public Document
{
public:
    // "Faktura".
    QString name() const override;
    // One page "Faktura" of the invoice with the hash's "id", typed content
    // (PageContent).
    PageEntries entries(const Values &values) override;

    // The printed text of a tax rate in per cent: a rate without hundredths
    // as a whole number ("23"), any other with two decimals ("8,50").
    static void decimalText(const double &rate, QString &text);
    // An amount as whole złoty and two-digit grosze, a half grosz rounded
    // up in size; a negative amount has its minus before the złoty ("-1", "25").
    static void splitZlotyGrosze(const double &amount, QString &zloty, QString &grosze);
    // The same for an exact amount.
    static void splitZlotyGrosze(const Decimal &amount, QString &zloty, QString &grosze);
    // Writes the table row of one item, numbered, with its net and tax, each
    // in whole grosze, as on an invoice of that item alone.
    static void itemRow(PageContent &page, const QVariant &number, const QVariant &name, const QVariant &pkwiu,
                        const QVariant &count, const QVariant &unit, const QVariant &price, const QVariant &tax);
    // The same with the item's amounts on its invoice (InvoiceAmounts::items).
    static void itemRow(PageContent &page, const QVariant &number, const QVariant &name, const QVariant &pkwiu,
                        const QVariant &count, const QVariant &unit, const QVariant &price, const QVariant &tax,
                        const InvoiceAmounts::Item &amounts);
    // The seven texts of one tax-rate group (columns "tax" and "price", the
    // group's net sum, rounded to the grosz): net złoty and grosze, rate, tax złoty and
    // grosze, gross złoty and grosze.
    static void taxGroupAmounts(QSqlRecord group, QString &netZloty, QString &netGrosze,
                                QString &rate, QString &taxZloty, QString &taxGrosze,
                                QString &grossZloty, QString &grossGrosze);
    // The same for a group of the invoice's amounts.
    static void taxGroupAmounts(const InvoiceAmounts::Group &group, QString &netZloty,
                                QString &netGrosze, QString &rate, QString &taxZloty,
                                QString &taxGrosze, QString &grossZloty, QString &grossGrosze);

    // What an invoice with an amount past InvoiceAmounts::Largest prints
    // in place of its totals and the amount in words.
    static QString tooLargeWarning();

    // The printed rate of a stored tax text (TaxRate::printed): as stored
    // for a rate of 0 or a text that is no rate, else its decimalText.
    static QString rateText(const QVariant &tax);
};
