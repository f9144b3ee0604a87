#pragma once

#include <QString>
#include <QVariant>

// An exact decimal number (a whole mantissa and a count of decimal places),
// so that invoice amounts add up and round to grosze as written, without the
// surprises of binary fractions. Values come from the database as the user
// entered them: a real is taken by its shortest decimal text (0.1 is 0.1),
// a text by its digits. A number too large to hold exactly (a real past
// 10^20, a product or sum past 38 digits) is out of range: it reads as 0 and
// every number made from it is out of range too, so that no amount wraps
// round into a wrong one.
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

    // The number in whole grosze, a half grosz rounded away from zero; 0 for
    // a number whose grosze 64 bits do not hold (see fitsGrosze).
    qint64 grosze() const;
    // The nearest real.
    double toDouble() const;
    // The number with two decimals (a half grosz rounded away from zero) and
    // a decimal comma, without thousands separators: "150,00", "-0,25".
    QString amountText() const;
    // The full decimal text, with a point ("0.666", "-1.5").
    QString toString() const;
    // True for zero.
    bool isZero() const { return m_mantissa == 0 && !m_outOfRange; }
    // True for a number too large to hold exactly, and for any number made from one.
    bool outOfRange() const { return m_outOfRange; }
    // True when the number is held exactly and, in whole grosze, is at most
    // bound either way.
    bool fitsGrosze(qint64 bound) const;

private:
    Decimal(__int128 mantissa, int scale);
    // A number out of range.
    static Decimal tooLarge();
    // The number in whole grosze, a half grosz rounded away from zero, in full.
    __int128 wholeGrosze() const;
    // Both numbers with the larger scale.
    static void align(Decimal &a, Decimal &b);
    // Reads "[-]digits[.digits][e[-]digits]"; false for anything else.
    static bool parse(const QString &text, Decimal &result);

    __int128 m_mantissa = 0;
    int m_scale = 0; // decimal places: the number is m_mantissa / 10^m_scale
    bool m_outOfRange = false;
};
