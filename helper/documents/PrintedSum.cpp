/*
 * Totals figures already rounded for print.
 */
#include "PrintedSum.h"

#include "Session.h"

PrintedSum::PrintedSum(int decimals)
    : m_decimals(qBound(0, decimals, 9))
{
}

PrintedSum PrintedSum::ofMasses()
{
    return PrintedSum(Session::instance().precision());
}

Decimal PrintedSum::add(const QVariant &value)
{
    return add(Decimal::fromVariant(value));
}

Decimal PrintedSum::add(const Decimal &figure)
{
    // At 2 decimals, 1.004 added twice gives 2.00, where the exact sum 2.008 would print 2.01.
    const Decimal printed = figure.rounded(m_decimals);
    m_sum += printed;
    return printed;
}
