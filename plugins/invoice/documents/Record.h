#pragma once

#include "Document.h"

#include "KestrionReportContent.h"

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
    // One typed page "Dokument" for "dateFrom", "dateTo" and "sum", made
    // when it is shown.
    PageEntries entries(const Values &values) override;

private:
    // The register of the period, the sum row when asked for. Written as its
    // invoices are read, it offers its start between the rows, so that its
    // first sheet comes from its first invoices (PageContent::offerStart).
    static Kestrion::ReportContent registerPage(const Values &values);
};
