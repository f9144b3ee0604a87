#pragma once

#include <QString>
#include <QVariant>

// An exact decimal number (a whole mantissa and a count of decimal places),
// so that invoice amounts add up and round to grosze as written, without the
// surprises of binary fractions. Values come from the database as the user
// entered them: a real is taken by its shortest decimal text (0.1 is 0.1),
// a text by its digits.
class Decimal
{
public:
    // Zero.
    Decimal() = default;

    // The number a value holds: a real by its shortest decimal text, a text
    // read as QString::toDouble reads it (0 for a text that is no number),
    // 0 for null.
    static Decimal fromVariant(const QVariant &value);
    // A real by its shortest decimal text.
    static Decimal fromDouble(double value);
    // A whole number of grosze.
    static Decimal fromGrosze(qint64 grosze);

    Decimal operator+(const Decimal &other) const;
    Decimal operator*(const Decimal &other) const;
    // The number divided by 100 (a rate in per cent as a fraction).
    Decimal percent() const;

    // The number in whole grosze, a half grosz rounded away from zero.
    qint64 grosze() const;
    // The nearest real.
    double toDouble() const;
    // The number with two decimals (a half grosz rounded away from zero) and
    // a decimal comma, without thousands separators: "150,00", "-0,25".
    QString amountText() const;
    // The full decimal text, with a point ("0.666", "-1.5").
    QString toString() const;
    // True for zero.
    bool isZero() const { return m_mantissa == 0; }

private:
    Decimal(__int128 mantissa, int scale);
    // Both numbers with the larger scale.
    static void align(Decimal &a, Decimal &b);
    // Reads "[-]digits[.digits][e[-]digits]"; false for anything else.
    static bool parse(const QString &text, Decimal &result);

    __int128 m_mantissa = 0;
    int m_scale = 0; // decimal places: the number is m_mantissa / 10^m_scale
};
