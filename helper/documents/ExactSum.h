#pragma once

#include "helper_global.h"

#include "Decimal.h"

#include <QVariant>

// A sum of column values reckoned in the program as the connection's sum()
// (DecimalSums) reckons it in a statement: each real added as the decimal of
// its shortest text, the result the real nearest the exact sum (the plain
// running sum where that is out of range); integers alone give an integer,
// nothing (NULLs only) gives NULL. For a statement that reads rows one by one
// instead of grouping them.
class HELPER_EXPORT ExactSum
{
public:
    // Adds a value as read from a column; a null one counts as none.
    void add(const QVariant &value);
    // What sum() would give for the values added: a null variant, a
    // qint64 or a double.
    QVariant value() const;

private:
    qint64 m_count = 0;
    bool m_real = false;
    qint64 m_integers = 0;
    bool m_overflow = false;
    Decimal m_exact;
    double m_approximate = 0.0;
};
