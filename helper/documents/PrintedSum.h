#pragma once

#include "helper_global.h"

#include "Decimal.h"

#include <QVariant>

// The total of figures a document prints: each figure is added as it prints,
// the decimal the user typed rounded half away from zero to the decimals it
// is printed with (Decimal::text), so that the total printed under the rows
// is what a reader adds up from them, to the last digit. Figures and totals
// are exact decimals; a figure and its total print through Document's value
// texts (their variant()) as the rows do.
class HELPER_EXPORT PrintedSum
{
public:
    // A sum of amounts as Document::valueText prints a real, with 2 decimals.
    PrintedSum() = default;
    // A sum of figures printed with that many decimals.
    explicit PrintedSum(int decimals);
    // A sum of masses as Document::quantityText prints them, with the user's precision.
    static PrintedSum ofMasses();

    // Adds the value as it prints (a null value or a text that is no number
    // as 0) and returns it so rounded, to be printed in its row.
    Decimal add(const QVariant &value);
    // Adds a figure already rounded as it prints (another sum's value, a
    // difference of printed figures) and returns it.
    Decimal add(const Decimal &figure);
    // The sum of the figures added, as they printed.
    Decimal value() const { return m_sum; }
    // The number of decimals the figures print with.
    int decimals() const { return m_decimals; }

private:
    int m_decimals = 2;
    Decimal m_sum;
};
