#pragma once

#include "helper_global.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

// An exact decimal number (a whole mantissa and a count of decimal places),
// so that printed masses, quantities and amounts round and add up as
// written, without the surprises of binary fractions. Values come from the
// database as the user entered them: a real is taken by its shortest decimal
// text (299.2335 is 299.2335, not the 299.23349999999999 the real holds), a
// text by its digits. A figure is printed rounded half away from zero at
// its decimals (text). A number too large to hold exactly (a real past
// 10^20, a product or sum past 38 digits) is out of range: it reads as 0 and
// every number made from it is out of range too, so that no figure wraps
// round into a wrong one.
//
// A Decimal travels in a QVariant (variant()): Document::valueText and
// Document::quantityText print it as they print a stored real.
class HELPER_EXPORT Decimal
{
public:
    // Zero.
    Decimal() = default;

    // The number a value holds: a Decimal as it is, a real by its shortest
    // decimal text, an integer exactly, a text read as QString::toDouble
    // reads it (0 for a text that is no number), 0 for null.
    static Decimal fromVariant(const QVariant &value);
    // A number written with a decimal comma (as text prints it, so a
    // printed figure reads back as it printed) or a decimal point, read as
    // fromVariant reads a text.
    static Decimal fromText(const QString &text);
    // A real by its shortest decimal text.
    static Decimal fromDouble(double value);
    // A whole number.
    static Decimal fromInteger(qint64 value);
    // A whole number of grosze.
    static Decimal fromGrosze(qint64 grosze);

    Decimal operator+(const Decimal &other) const;
    Decimal operator-(const Decimal &other) const;
    Decimal operator-() const;
    Decimal operator*(const Decimal &other) const;
    Decimal &operator+=(const Decimal &other) { return *this = *this + other; }
    Decimal &operator-=(const Decimal &other) { return *this = *this - other; }
    // The number divided by 100 (a rate in per cent as a fraction).
    Decimal percent() const;
    // The number times ten to the power given, exactly: timesTenTo(-3) is
    // a thousandth (a mass in kilograms in megagrams), timesTenTo(2) a
    // hundredfold. Out of range where the digits do not fit.
    Decimal timesTenTo(int exponent) const;
    // The number rounded half away from zero to that many decimals (a
    // whole number for none or fewer).
    Decimal rounded(int decimals) const;
    // The quotient of the number by the divisor, rounded half away from
    // zero to that many decimals (a whole number for none or fewer); out of
    // range for a divisor of zero.
    Decimal dividedBy(const Decimal &divisor, int decimals) const;

    // -1, 0 or 1 (0 for a number out of range).
    int sign() const;
    // Numbers compared by value; a number out of range equals only another.
    bool operator==(const Decimal &other) const;
    bool operator!=(const Decimal &other) const { return !(*this == other); }
    bool operator<(const Decimal &other) const;

    // The number in whole grosze, a half grosz rounded away from zero; 0 for
    // a number whose grosze 64 bits do not hold (see fitsGrosze).
    qint64 grosze() const;
    // The nearest real.
    double toDouble() const;
    // The number in a QVariant, for the value texts and template filling.
    QVariant variant() const;
    // The number rounded half away from zero to that many decimals (0 to
    // 9) with a decimal comma and as many places, without thousands
    // separators and without a minus before zero: "299,234", "-0,25",
    // "0,000"; "–" for a number out of range.
    QString text(int decimals) const;
    // The number with two decimals (a half grosz rounded away from zero) and
    // a decimal comma, without thousands separators: "150,00", "-0,25";
    // text(2), "–" for a number out of range. Whether an amount is one the
    // documents print at all is fitsGrosze().
    QString amountText() const;
    // The full decimal text, with a point ("0.666", "-1.5").
    QString toString() const;
    // The decimal places the number has, up to its last that is no zero
    // (0 for a whole number): 2.050 has two.
    int decimals() const { return m_scale; }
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
    // The mantissa at that many decimals, rounded half away from zero;
    // false when it does not fit.
    bool mantissaAt(int decimals, __int128 &result) const;
    // The number in whole grosze, a half grosz rounded away from zero, in full.
    __int128 wholeGrosze() const;
    // Both numbers with the larger scale.
    static void align(Decimal &a, Decimal &b);
    // Reads "[-+]digits[.digits][e[-+]digits]" of the characters; false for
    // anything else.
    static bool parse(const char *text, qsizetype size, Decimal &result);

    __int128 m_mantissa = 0;
    int m_scale = 0; // decimal places: the number is m_mantissa / 10^m_scale
    bool m_outOfRange = false;
};

Q_DECLARE_METATYPE(Decimal)
