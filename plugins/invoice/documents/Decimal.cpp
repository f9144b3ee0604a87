/*
 * Does exact decimal arithmetic for money with a 128-bit mantissa and a scale. Text and reals both
 * go through parse(); sums, products and percentages end in the private constructor, which drops
 * trailing zeros and rounds to the places kept. Overflow is not reported to the caller: it sets a
 * flag in the number, which later operations check and pass on. On the way out, grosze() asks
 * fitsGrosze() before it takes the rounded value from wholeGrosze(), and amountText() builds on
 * grosze().
 */
#include "Decimal.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// Overflow is not checked here. 10^38 is the largest power a signed 128-bit number holds, and the
// callers stay within it: the constructor by its test for 38 places, wholeGrosze() because a scale
// never passes 24.
__int128 power10(int exponent)
{
    __int128 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

// The most decimal places kept; more than any stored amount or rate has.
constexpr int MaximumScale = 24;
// The largest exponent a number may be written with (1e20 and no more).
constexpr int MaximumExponent = 20;

// a times 10^exponent into result; false when it does not fit.
bool shifted(__int128 a, int exponent, __int128 &result)
{
    // The number comes in by value, so result may be the very variable passed as a; parse() and
    // align() rely on that. After a failure result holds no usable number.
    result = a;
    for (int i = 0; i < exponent; ++i) {
        if (__builtin_mul_overflow(result, __int128(10), &result))
            return false;
    }
    return true;
}

} // namespace

Decimal::Decimal(__int128 mantissa, int scale)
    : m_mantissa(mantissa)
    , m_scale(scale)
{
    // Trailing zeros say nothing and would only make products longer.
    while (m_scale > 0 && m_mantissa % 10 == 0) {
        // 1.50 comes in as 150 with scale 2 and is kept as 15 with scale 1. The loop stops at
        // scale 0, so 100 keeps its zeros.
        m_mantissa /= 10;
        --m_scale;
    }
    // Past the kept places the number is rounded half away from zero.
    // A number whose digits all stand past 38 places further than are kept is none.
    if (m_scale - MaximumScale > 38) {
        m_mantissa = 0;
        m_scale = 0;
    }
    if (m_scale > MaximumScale) {
        const __int128 divisor = power10(m_scale - MaximumScale);
        const __int128 half = divisor / 2;
        // Rounded by size: a quotient is never larger than what it divides.
        const __int128 size = m_mantissa < 0 ? -(m_mantissa / divisor) : m_mantissa / divisor;
        const __int128 rest = m_mantissa < 0 ? -(m_mantissa % divisor) : m_mantissa % divisor;
        const __int128 rounded = size + (rest >= half ? 1 : 0);
        m_mantissa = m_mantissa < 0 ? -rounded : rounded;
        m_scale = MaximumScale;
    }
}

Decimal Decimal::tooLarge()
{
    // The mantissa stays 0, so only the flag tells this number from a real zero.
    Decimal result;
    result.m_outOfRange = true;
    return result;
}

bool Decimal::parse(const QString &text, Decimal &result)
{
    const QString trimmed = text.trimmed();
    int position = 0;
    bool negative = false;
    if (position < trimmed.size() && (trimmed.at(position) == QLatin1Char('-')
                                      || trimmed.at(position) == QLatin1Char('+'))) {
        negative = trimmed.at(position) == QLatin1Char('-');
        ++position;
    }
    __int128 mantissa = 0;
    int scale = 0;
    int digits = 0;
    bool fraction = false;
    for (; position < trimmed.size(); ++position) {
        const QChar c = trimmed.at(position);
        if (c == QLatin1Char('.') && !fraction) {
            fraction = true;
        } else if (c.isDigit() && c.unicode() < 128) {
            // Digits past 30 cannot change a grosz; they are dropped.
            if (digits < 30) {
                mantissa = mantissa * 10 + (c.unicode() - '0');
                if (fraction)
                    ++scale;
                // Leading zeros do not use up the 30 digits: 0.005 counts one digit but still gets
                // scale 3.
                if (mantissa != 0)
                    ++digits;
            } else if (!fraction) {
                // More whole digits than are held exactly.
                result = tooLarge();
                return true;
            }
        } else {
            break;
        }
    }
    int exponent = 0;
    if (position < trimmed.size()) {
        if (trimmed.at(position) != QLatin1Char('e') && trimmed.at(position) != QLatin1Char('E'))
            return false;
        bool ok = false;
        exponent = trimmed.mid(position + 1).toInt(&ok);
        if (!ok)
            return false;
        if (mantissa != 0 && exponent > MaximumExponent) {
            result = tooLarge();
            return true;
        }
        // A number this small is no grosz and no rate: zero.
        if (exponent < -40) {
            result = Decimal();
            return true;
        }
    }
    // For "1.5e3" the mantissa is 15 and the scale 1 - 3 = -2, so the mantissa is multiplied by
    // 100 to 1500 and the scale becomes 0. "1.5e-3" just gets scale 4.
    scale -= exponent;
    if (scale < 0) {
        if (!shifted(mantissa, -scale, mantissa)) {
            result = tooLarge();
            return true;
        }
        scale = 0;
    }
    result = Decimal(negative ? -mantissa : mantissa, scale);
    return true;
}

Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return tooLarge();
    Decimal result;
    // A real of 1e20 becomes "1e+20" and is still held; 1e21 has an exponent above MaximumExponent
    // and comes back out of range.
    if (!parse(QString::number(value, 'g', QLocale::FloatingPointShortest), result))
        return Decimal();
    return result;
}

Decimal Decimal::fromGrosze(qint64 grosze)
{
    return Decimal(grosze, 2);
}

Decimal Decimal::fromVariant(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return Decimal();
    if (value.typeId() == QMetaType::QString) {
        // What QString::toDouble takes, by its digits; anything else is 0.
        bool ok = false;
        const double number = value.toString().toDouble(&ok);
        Decimal result;
        if (!ok)
            return Decimal();
        return parse(value.toString(), result) ? result : fromDouble(number);
    }
    return fromDouble(value.toDouble());
}

void Decimal::align(Decimal &a, Decimal &b)
{
    Decimal &smaller = a.m_scale < b.m_scale ? a : b;
    const int scale = qMax(a.m_scale, b.m_scale);
    // 1.5 + 0.25 is aligned to 150 and 25, both with scale 2. A failed shift only sets the flag,
    // so it must be tested before the mantissas are used.
    if (!shifted(smaller.m_mantissa, scale - smaller.m_scale, smaller.m_mantissa))
        smaller.m_outOfRange = true;
    smaller.m_scale = scale;
}

Decimal Decimal::operator+(const Decimal &other) const
{
    Decimal a = *this;
    Decimal b = other;
    align(a, b);
    __int128 sum = 0;
    if (a.m_outOfRange || b.m_outOfRange || __builtin_add_overflow(a.m_mantissa, b.m_mantissa, &sum))
        return tooLarge();
    return Decimal(sum, a.m_scale);
}

Decimal Decimal::operator*(const Decimal &other) const
{
    __int128 product = 0;
    if (m_outOfRange || other.m_outOfRange
        || __builtin_mul_overflow(m_mantissa, other.m_mantissa, &product))
        return tooLarge();
    // Scales add up: 19.99 * 0.23 is 1999 * 23 = 45977 with scale 4, so 4.5977.
    return Decimal(product, m_scale + other.m_scale);
}

Decimal Decimal::percent() const
{
    if (m_outOfRange)
        return tooLarge();
    // Only the point moves, so nothing is divided: 23 becomes 0.23.
    return Decimal(m_mantissa, m_scale + 2);
}

__int128 Decimal::wholeGrosze() const
{
    if (m_scale <= 2) {
        __int128 result = 0;
        // 0 here can also mean that the shift failed, which is why fitsGrosze() tries the same
        // shift first.
        return shifted(m_mantissa, 2 - m_scale, result) ? result : 0;
    }
    const __int128 divisor = power10(m_scale - 2);
    const __int128 half = divisor / 2;
    const __int128 size = m_mantissa < 0 ? -(m_mantissa / divisor) : m_mantissa / divisor;
    const __int128 rest = m_mantissa < 0 ? -(m_mantissa % divisor) : m_mantissa % divisor;
    // 0.125 has divisor 10, size 12 and rest 5, which reaches half, so it gives 13; -0.125 gives
    // -13.
    const __int128 rounded = size + (rest >= half ? 1 : 0);
    return m_mantissa < 0 ? -rounded : rounded;
}

bool Decimal::fitsGrosze(qint64 bound) const
{
    if (m_outOfRange)
        return false;
    if (m_scale <= 2) {
        __int128 result = 0;
        if (!shifted(m_mantissa, 2 - m_scale, result))
            return false;
    }
    const __int128 all = wholeGrosze();
    return all <= bound && all >= -__int128(bound);
}

qint64 Decimal::grosze() const
{
    // The bound is symmetric, so the lowest qint64 is never returned and amountText() can negate
    // any result.
    if (!fitsGrosze(std::numeric_limits<qint64>::max()))
        return 0;
    return qint64(wholeGrosze());
}

double Decimal::toDouble() const
{
    // An out-of-range number passes through as "inf" and becomes infinity, not 0.
    return toString().toDouble();
}

QString Decimal::amountText() const
{
    const qint64 all = grosze();
    const qint64 size = all < 0 ? -all : all;
    QString text;
    text.reserve(24);
    if (all < 0)
        text += QLatin1Char('-');
    text += QString::number(size / 100);
    text += QLatin1Char(',');
    // Tens and units are written separately to keep the zero in 105 grosze, "1,05".
    text += QLatin1Char(char('0' + size % 100 / 10));
    text += QLatin1Char(char('0' + size % 10));
    return text;
}

QString Decimal::toString() const
{
    if (m_outOfRange)
        return QStringLiteral("inf");
    const bool negative = m_mantissa < 0;
    __int128 rest = negative ? -m_mantissa : m_mantissa;
    QString digits;
    do {
        digits.prepend(QChar(char('0' + int(rest % 10))));
        rest /= 10;
    } while (rest != 0);
    // At least one digit must stand before the point: 5 with scale 3 is padded to "0005" and
    // becomes "0.005".
    while (digits.size() <= m_scale)
        digits.prepend(QLatin1Char('0'));
    if (m_scale > 0)
        digits.insert(digits.size() - m_scale, QLatin1Char('.'));
    return negative ? QLatin1Char('-') + digits : digits;
}
