#pragma once

#include "helper_global.h"

#include "Decimal.h"

#include <QVariant>

// A sum of column values reckoned as the connection's sum() reckons it
// (DecimalSums, which keeps one of these for every group): each real added
// as the decimal of its shortest text, the result the real nearest the
// exact sum (the plain running sum where that is out of range); integers
// alone give an integer, nothing (NULLs only) gives NULL. Also for a
// statement that reads rows one by one instead of grouping them.
class HELPER_EXPORT ExactSum
{
public:
    // Adds a value as read from a column; a null one counts as none.
    void add(const QVariant &value);
    // Adds (direction 1) or takes away again (-1, a window's) a figure with
    // its plain value; an integer also keeps the integers' own sum.
    void add(const Decimal &figure, double plain, bool integer, qint64 whole, int direction = 1);

    // The values added and not taken away again.
    qint64 count() const { return m_count; }
    // Whether any value was no integer.
    bool isReal() const { return m_real; }
    // Whether the integers' own sum went out of range: sum() fails then.
    bool overflowed() const { return m_overflow; }
    qint64 integers() const { return m_integers; }
    // The sum as a real: the real nearest the exact sum.
    double real() const { return m_exact.outOfRange() ? m_approximate : m_exact.toDouble(); }
    // The exact sum over the count, to the real nearest it.
    double mean() const;
    // What sum() would give for the values added: a null variant (none, or
    // integers out of range: see overflowed()), a qint64 or a double.
    QVariant value() const;

private:
    qint64 m_count = 0;
    bool m_real = false;
    qint64 m_integers = 0;
    bool m_overflow = false;
    Decimal m_exact;
    // The plain sum, for a sum out of the exact range.
    double m_approximate = 0.0;
};
