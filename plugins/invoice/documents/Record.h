#pragma once

#include "Document.h"

// The invoice register "Ewidencja faktur": the invoices issued in a period,
// one row each with number, dates, goods, parties, net and gross amount and
// whether it is paid; on request a sum row. The net and gross of an invoice
// are those of its printout (InvoiceAmounts), the sums add those; an invoice
// whose amounts are not exact shows "kwota poza zakresem" for them, and so
// do the sums.
class Record : public Document
{
public:
    // "Ewidencja faktur".
    QString name() const override;
    // Landscape.
    int orientation() const override;
    // One page "Dokument" for "dateFrom", "dateTo" and "sum".
    PageList prepare(const Values &values) override;
};
