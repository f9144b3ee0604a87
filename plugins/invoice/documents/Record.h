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
    // The columns of the register, in order.
    enum Column { Number, SaleDate, PaymentDate, Goods, Dealer, Buyer, Net, Gross, Paid, ColumnCount };

    // "Ewidencja faktur".
    QString name() const override;
    // Landscape.
    int orientation() const override;
    // One page "Dokument" for "dateFrom", "dateTo" and "sum".
    PageList prepare(const Values &values) override;
    // That page with its first invoices, read without the rest of the
    // period: as many as hold `rows` lines of goods (an invoice of none
    // counting one), at most `rows`; a register cut there has no sum row.
    QString headPage(const Values &values, int rows) override;

private:
    // The register of the period with its invoices up to `rows` lines of
    // goods and at most `rows` invoices (0: all of them), the sum row when
    // asked for and nothing was left out.
    static QString registerPage(const Values &values, int rows);
};
