#include "PrintedSum.h"

#include "Session.h"

#include <QString>

namespace {

// The units of the last decimal in one: 10 to the decimals.
double unitsInOne(int decimals)
{
    static constexpr double Units[] = { 1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9 };
    return Units[decimals];
}

} // namespace

PrintedSum::PrintedSum(int decimals)
    : m_decimals(qBound(0, decimals, 9))
{
}

PrintedSum PrintedSum::ofMasses()
{
    return PrintedSum(Session::instance().precision());
}

double PrintedSum::add(const QVariant &value)
{
    // Rounded as the printed text is: the digits of that text.
    QString text = QString::number(value.toDouble(), 'f', m_decimals);
    text.remove(QLatin1Char('.'));
    bool whole = false;
    const qint64 units = text.toLongLong(&whole);
    // A figure past 18 digits is added as the real it is.
    m_wide = m_wide || !whole || __builtin_add_overflow(m_units, units, &m_units);
    const double printed = whole ? double(units) / unitsInOne(m_decimals) : value.toDouble();
    m_real += printed;
    return printed;
}

double PrintedSum::value() const
{
    return m_wide ? m_real : double(m_units) / unitsInOne(m_decimals);
}
