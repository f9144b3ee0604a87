#pragma once

#include <QString>

// A figure in exact decimal arithmetic of the tests' own, apart from the
// program's: a whole number of billionths. Enough for a stored mass of four
// decimals up to a billion, its thousandth (a mass in kg printed in Mg),
// sums of thousands of them and a printed figure of up to nine decimals.
class ExactFigure
{
public:
    // The decimals held.
    static constexpr int Scale = 9;

    ExactFigure() = default;

    // A decimal text as typed or printed: "-299.2335", "299,234"; false for
    // anything else or more decimals than held.
    static bool read(const QString &text, ExactFigure &figure);
    // The decimals a printed text has after its comma.
    static int decimalsOf(const QString &printed);

    ExactFigure operator+(const ExactFigure &other) const { return of(m_units + other.m_units); }
    ExactFigure operator-(const ExactFigure &other) const { return of(m_units - other.m_units); }
    ExactFigure &operator+=(const ExactFigure &other) { m_units += other.m_units; return *this; }
    bool operator==(const ExactFigure &other) const { return m_units == other.m_units; }
    bool operator!=(const ExactFigure &other) const { return m_units != other.m_units; }
    bool operator<(const ExactFigure &other) const { return m_units < other.m_units; }
    // The figure a thousandth as large.
    ExactFigure thousandth() const;
    // The product, rounded half away from zero to the decimals held.
    ExactFigure times(const ExactFigure &other) const;
    // The quotient, rounded half away from zero to the decimals given.
    ExactFigure over(const ExactFigure &divisor, int decimals) const;
    // Rounded half away from zero to the decimals given.
    ExactFigure rounded(int decimals) const;
    // The distance to the other figure.
    ExactFigure distance(const ExactFigure &other) const;
    // One unit of the last of that many decimals.
    static ExactFigure unit(int decimals);
    bool isZero() const { return m_units == 0; }
    bool negative() const { return m_units < 0; }

    // As a document prints it, with that many decimals and a comma.
    QString printed(int decimals) const;
    // The whole decimal, with a point and no trailing zeros.
    QString text() const;

private:
    static ExactFigure of(__int128 units);
    static __int128 roundedUnits(__int128 units, int places);

    __int128 m_units = 0;
};
