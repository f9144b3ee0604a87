#pragma once

#include "helper_global.h"

#include <QVariant>

// The total of figures a document prints: each figure is added as it prints,
// rounded to the decimals it is printed with, so that the total printed
// under the rows is what a reader adds up from them, to the last digit.
// Figures and totals are held in whole units of the last printed decimal.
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
    double add(const QVariant &value);
    // The sum of the figures added, as they printed.
    double value() const;
    // The number of decimals the figures print with.
    int decimals() const { return m_decimals; }

private:
    int m_decimals = 2;
    qint64 m_units = 0;
    // The plain sum, for figures too long for the units.
    double m_real = 0;
    bool m_wide = false;
};
