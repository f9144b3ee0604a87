#pragma once

#include "Decimal.h"

#include <QString>
#include <QVariant>

// The tax rate of an invoice item, read from the free text the user typed
// in "Stawka podatku". A number of per cent, written as the user writes it
// ("23", "23%", "23 %", "8,0", "8.00"), is that rate; a text that means no
// tax ("zw", "np", "oo", "0") or no text gives no tax and prints as typed.
// The item editor takes only the rates of VAT (23, 8, 5 and 0 %, and 22, 7
// and 3 % of invoices issued before 2011) and those texts; a text or rate
// that an older invoice stored prints as stored. The editor's check, the
// printout and the invoice register all read the rate here.
class TaxRate
{
public:
    // The rate of a stored or typed tax value in per cent: 0 for a text
    // that gives no tax and for a text that is no rate.
    static Decimal percent(const QVariant &tax);
    // The rate as printed in a rate cell: the rate's own text ("23",
    // "8,50") for a rate other than 0, else the value as stored.
    static QString printed(const QVariant &tax);
    // Why a typed text cannot be stored as an item's rate; empty when it can.
    static QString problem(const QString &text);
    // The text a typed rate is stored as: the rate's own text, whatever the
    // user typed around it ("23" of " 23 %", "8" of "8,0", "zw" of "ZW");
    // a text that is no rate as typed.
    static QString stored(const QString &text);
    // The rates of VAT an item may have, in per cent: those in force, then
    // those of earlier years.
    static QList<int> knownRates();
};
