/*
 * Holds every figure as a whole number of billionths in a 128-bit integer, so no binary fraction
 * enters the sums. Text comes in through read, which scales the digits up to billionths, and goes
 * out through printed and text. Where digits are lost, roundedUnits rounds them, except in over,
 * which rounds its own quotient by the same rule. Decimals passed in must lie between 0 and Scale,
 * as power10 gives 1 for a negative exponent.
 */
#include "ExactFigure.h"

namespace {

__int128 power10(int exponent)
{
    __int128 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

__int128 magnitude(__int128 value)
{
    return value < 0 ? -value : value;
}

} // namespace

ExactFigure ExactFigure::of(__int128 units)
{
    ExactFigure figure;
    figure.m_units = units;
    return figure;
}

__int128 ExactFigure::roundedUnits(__int128 units, int places)
{
    // Divided by 10^places, a half rounded away from zero.
    const __int128 divisor = power10(places);
    // The sign is set aside and put back at the end, so -2.5 becomes -3 just as 2.5 becomes 3.
    const __int128 size = magnitude(units);
    __int128 whole = size / divisor;
    if (2 * (size % divisor) >= divisor)
        ++whole;
    return units < 0 ? -whole : whole;
}

bool ExactFigure::read(const QString &text, ExactFigure &figure)
{
    QString plain = text.trimmed();
    bool negative = false;
    if (plain.startsWith(QLatin1Char('-')) || plain.startsWith(QChar(0x2212))) {
        negative = true;
        plain.remove(0, 1);
    }
    __int128 units = 0;
    int decimals = -1;
    for (const QChar c : std::as_const(plain)) {
        // Only the first comma or point is taken; a second one ends in the refusal below, as does
        // a space between digits.
        if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && decimals < 0) {
            decimals = 0;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            units = units * 10 + (c.unicode() - '0');
            if (decimals >= 0 && ++decimals > Scale)
                return false;
        } else {
            return false;
        }
    }
    // Refuses an empty text, a lone sign and a separator with nothing after it ("5,"); ",5" passes
    // as 0.5.
    if (plain.isEmpty() || decimals == 0)
        return false;
    // "-299.2335" has given 2992335 with 4 decimals; times 10^5 that is 299233500000 billionths.
    units *= power10(Scale - qMax(0, decimals));
    figure.m_units = negative ? -units : units;
    return true;
}

int ExactFigure::decimalsOf(const QString &printed)
{
    const qsizetype comma = printed.indexOf(QLatin1Char(','));
    return comma < 0 ? 0 : int(printed.size() - comma - 1);
}

ExactFigure ExactFigure::thousandth() const
{
    return of(roundedUnits(m_units, 3));
}

ExactFigure ExactFigure::times(const ExactFigure &other) const
{
    // The product of two figures counts units of 10^-18, so Scale places are rounded off again.
    return of(roundedUnits(m_units * other.m_units, Scale));
}

ExactFigure ExactFigure::over(const ExactFigure &divisor, int decimals) const
{
    // m / d at the decimals: m * 10^decimals / d in units of 10^-decimals.
    const __int128 numerator = magnitude(m_units) * power10(decimals);
    const __int128 denominator = magnitude(divisor.m_units);
    // 2 / 3 at 3 decimals: 2000 / 3 gives 666 and a rest above half, so 667, held as 0.667. The
    // divisor must not be zero.
    __int128 quotient = numerator / denominator;
    if (2 * (numerator % denominator) >= denominator)
        ++quotient;
    const bool negative = (m_units < 0) != (divisor.m_units < 0);
    return of((negative ? -quotient : quotient) * power10(Scale - decimals));
}

ExactFigure ExactFigure::rounded(int decimals) const
{
    return of(roundedUnits(m_units, Scale - decimals) * power10(Scale - decimals));
}

ExactFigure ExactFigure::distance(const ExactFigure &other) const
{
    return of(magnitude(m_units - other.m_units));
}

ExactFigure ExactFigure::unit(int decimals)
{
    return of(power10(Scale - decimals));
}

QString ExactFigure::printed(int decimals) const
{
    const __int128 units = roundedUnits(m_units, Scale - decimals);
    __int128 size = magnitude(units);
    QString digits;
    do {
        digits.prepend(QLatin1Char(char('0' + int(size % 10))));
        size /= 10;
    } while (size != 0);
    // Keeps a digit before the comma: 0.05 at 2 decimals is "5", padded to "005", then "0,05".
    while (digits.size() <= decimals)
        digits.prepend(QLatin1Char('0'));
    if (decimals > 0)
        digits.insert(digits.size() - decimals, QLatin1Char(','));
    // The sign is that of the rounded value, so -0.0004 at 3 decimals prints "0,000" without a
    // minus.
    return units < 0 ? QLatin1Char('-') + digits : digits;
}

QString ExactFigure::text() const
{
    QString whole = printed(Scale).replace(QLatin1Char(','), QLatin1Char('.'));
    // printed(Scale) has a separator, which stops the stripping: 100 becomes "100." and then
    // "100".
    while (whole.endsWith(QLatin1Char('0')))
        whole.chop(1);
    if (whole.endsWith(QLatin1Char('.')))
        whole.chop(1);
    return whole;
}
