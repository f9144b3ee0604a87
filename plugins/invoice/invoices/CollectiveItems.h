#pragma once

#include <QDate>
#include <QPair>

// The items of a collective invoice, read from the industrial-waste register:
// one item per register entry of the seller in a period, named after its
// waste, with its stored mass in megagrams as the quantity.
class CollectiveItems
{
public:
    // The period of the dates as entered (null for an empty field): both
    // dates in their order; a start alone runs to today; an end alone starts
    // on 1 January of this year; neither is this month up to today.
    static QPair<QDate, QDate> period(const QDate &from, const QDate &to);

    // Adds to the invoice one item per register entry of the seller within
    // the period, both ends included: for operation 0 the accepted waste that
    // the seller handed over and a carrier brought, for operation 1 the
    // transfers the seller carried to a named receiver, by the transfer's
    // date. Templates never count. The items are written whole, in one
    // transaction. Returns the number of items written, or -1 when a
    // statement or a read of the register failed and none was
    // (Sql::lastError() tells why).
    static int write(int invoiceId, int sellerId, const QPair<QDate, QDate> &period, int operation);
};
