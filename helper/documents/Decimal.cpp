#include "Decimal.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

__int128 power10(int exponent)
{
    __int128 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

// The most decimal places kept; more than any stored figure or rate has.
constexpr int MaximumScale = 24;
// The largest exponent a number may be written with (1e20 and no more).
constexpr int MaximumExponent = 20;
// The most decimals a figure is printed with.
constexpr int MaximumPrinted = 9;

// a times 10^exponent into result; false when it does not fit.
bool shifted(__int128 a, int exponent, __int128 &result)
{
    result = a;
    for (int i = 0; i < exponent; ++i) {
        if (__builtin_mul_overflow(result, __int128(10), &result))
            return false;
    }
    return true;
}

// a divided by 10^places, a half rounded away from zero.
__int128 roundedDown(__int128 a, int places)
{
    const __int128 divisor = power10(places);
    const __int128 half = divisor / 2;
    // Rounded by size: a quotient is never larger than what it divides.
    const __int128 size = a < 0 ? -(a / divisor) : a / divisor;
    const __int128 rest = a < 0 ? -(a % divisor) : a % divisor;
    const __int128 rounded = size + (rest >= half ? 1 : 0);
    return a < 0 ? -rounded : rounded;
}

// The decimal digits of a whole number that is not negative.
QString digitsOf(__int128 size)
{
    char digits[48];
    int length = 0;
    do {
        digits[length++] = char('0' + int(size % 10));
        size /= 10;
    } while (size != 0);
    QString text;
    text.reserve(length);
    while (length > 0)
        text += QLatin1Char(digits[--length]);
    return text;
}

bool isIntegerType(int type)
{
    switch (type) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

} // namespace

Decimal::Decimal(__int128 mantissa, int scale)
    : m_mantissa(mantissa)
    , m_scale(scale)
{
    // Trailing zeros say nothing and would only make products longer.
    while (m_scale > 0 && m_mantissa % 10 == 0) {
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
        m_mantissa = roundedDown(m_mantissa, m_scale - MaximumScale);
        m_scale = MaximumScale;
    }
    // The one mantissa whose negative 128 bits do not hold (a sum or product
    // that just fits) is out of range, so that every number can be negated
    // and printed by its size.
    if (m_mantissa == std::numeric_limits<__int128>::min()) {
        m_mantissa = 0;
        m_scale = 0;
        m_outOfRange = true;
    }
    Q_ASSERT(m_scale >= 0 && m_scale <= MaximumScale);
}

Decimal Decimal::tooLarge()
{
    Decimal result;
    result.m_outOfRange = true;
    return result;
}

bool Decimal::parse(const char *text, qsizetype size, Decimal &result)
{
    qsizetype position = 0;
    while (position < size && (text[position] == ' ' || text[position] == '\t'))
        ++position;
    while (size > position && (text[size - 1] == ' ' || text[size - 1] == '\t'))
        --size;
    bool negative = false;
    if (position < size && (text[position] == '-' || text[position] == '+')) {
        negative = text[position] == '-';
        ++position;
    }
    __int128 mantissa = 0;
    int scale = 0;
    int digits = 0;
    bool fraction = false;
    for (; position < size; ++position) {
        const char c = text[position];
        if (c == '.' && !fraction) {
            fraction = true;
        } else if (c >= '0' && c <= '9') {
            // Digits past 30 cannot change a printed figure; they are dropped.
            if (digits < 30) {
                mantissa = mantissa * 10 + (c - '0');
                if (fraction)
                    ++scale;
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
    if (position < size) {
        if (text[position] != 'e' && text[position] != 'E')
            return false;
        ++position;
        bool exponentNegative = false;
        if (position < size && (text[position] == '-' || text[position] == '+')) {
            exponentNegative = text[position] == '-';
            ++position;
        }
        if (position == size)
            return false;
        for (; position < size; ++position) {
            const char c = text[position];
            if (c < '0' || c > '9')
                return false;
            exponent = std::min(exponent * 10 + (c - '0'), 100000);
        }
        if (exponentNegative)
            exponent = -exponent;
        if (mantissa != 0 && exponent > MaximumExponent) {
            result = tooLarge();
            return true;
        }
        // A number this small is no figure and no rate: zero.
        if (exponent < -40) {
            result = Decimal();
            return true;
        }
    }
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
    // The shortest text that reads back as the same real: what was typed.
    char text[40];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    Decimal result;
    if (written.ec != std::errc() || !parse(text, written.ptr - text, result))
        return Decimal();
    return result;
}

Decimal Decimal::fromInteger(qint64 value)
{
    return Decimal(value, 0);
}

Decimal Decimal::fromGrosze(qint64 grosze)
{
    return Decimal(grosze, 2);
}

Decimal Decimal::fromVariant(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return Decimal();
    const int type = value.typeId();
    if (type == qMetaTypeId<Decimal>())
        return value.value<Decimal>();
    if (isIntegerType(type))
        return fromInteger(value.toLongLong());
    if (type == QMetaType::QString) {
        // What QString::toDouble takes, by its digits; anything else is 0.
        bool ok = false;
        const QString text = value.toString();
        const double number = text.toDouble(&ok);
        if (!ok)
            return Decimal();
        const QByteArray latin = text.toLatin1();
        Decimal result;
        return parse(latin.constData(), latin.size(), result) ? result : fromDouble(number);
    }
    return fromDouble(value.toDouble());
}

Decimal Decimal::fromText(const QString &text)
{
    return fromVariant(QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
}

void Decimal::align(Decimal &a, Decimal &b)
{
    Decimal &smaller = a.m_scale < b.m_scale ? a : b;
    const int scale = qMax(a.m_scale, b.m_scale);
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

Decimal Decimal::operator-() const
{
    if (m_outOfRange)
        return tooLarge();
    // Held by the constructor: no mantissa is the one without a negative.
    Q_ASSERT(m_mantissa != std::numeric_limits<__int128>::min());
    return Decimal(-m_mantissa, m_scale);
}

Decimal Decimal::operator-(const Decimal &other) const
{
    return *this + (-other);
}

Decimal Decimal::operator*(const Decimal &other) const
{
    __int128 product = 0;
    if (m_outOfRange || other.m_outOfRange
        || __builtin_mul_overflow(m_mantissa, other.m_mantissa, &product))
        return tooLarge();
    return Decimal(product, m_scale + other.m_scale);
}

Decimal Decimal::percent() const
{
    if (m_outOfRange)
        return tooLarge();
    return Decimal(m_mantissa, m_scale + 2);
}

Decimal Decimal::timesTenTo(int exponent) const
{
    if (m_outOfRange)
        return tooLarge();
    // Fewer decimal places, or more: the mantissa stays.
    if (exponent <= m_scale)
        return Decimal(m_mantissa, m_scale - exponent);
    __int128 result = 0;
    if (!shifted(m_mantissa, exponent - m_scale, result))
        return tooLarge();
    return Decimal(result, 0);
}

bool Decimal::mantissaAt(int decimals, __int128 &result) const
{
    if (m_outOfRange)
        return false;
    if (m_scale <= decimals)
        return shifted(m_mantissa, decimals - m_scale, result);
    result = roundedDown(m_mantissa, m_scale - decimals);
    return true;
}

Decimal Decimal::rounded(int decimals) const
{
    // Whole numbers at the fewest, as text() prints them.
    decimals = qMax(decimals, 0);
    __int128 mantissa = 0;
    if (!mantissaAt(decimals, mantissa))
        return tooLarge();
    return Decimal(mantissa, decimals);
}

Decimal Decimal::dividedBy(const Decimal &divisor, int decimals) const
{
    if (m_outOfRange || divisor.m_outOfRange || divisor.m_mantissa == 0)
        return tooLarge();
    decimals = qMax(decimals, 0);
    // (a / 10^sa) / (b / 10^sb) * 10^decimals = a * 10^(sb + decimals - sa) / b
    __int128 numerator = m_mantissa < 0 ? -m_mantissa : m_mantissa;
    __int128 denominator = divisor.m_mantissa < 0 ? -divisor.m_mantissa : divisor.m_mantissa;
    const int exponent = divisor.m_scale + decimals - m_scale;
    if (!(exponent >= 0 ? shifted(numerator, exponent, numerator) : shifted(denominator, -exponent, denominator)))
        return tooLarge();
    __int128 quotient = numerator / denominator;
    const __int128 rest = numerator % denominator;
    if (rest >= denominator - rest)
        ++quotient;
    const bool negative = (m_mantissa < 0) != (divisor.m_mantissa < 0);
    return Decimal(negative ? -quotient : quotient, decimals);
}

int Decimal::sign() const
{
    if (m_outOfRange || m_mantissa == 0)
        return 0;
    return m_mantissa < 0 ? -1 : 1;
}

bool Decimal::operator==(const Decimal &other) const
{
    if (m_outOfRange || other.m_outOfRange)
        return m_outOfRange == other.m_outOfRange;
    // Both without trailing zeros: equal numbers are written alike.
    return m_mantissa == other.m_mantissa && m_scale == other.m_scale;
}

bool Decimal::operator<(const Decimal &other) const
{
    const Decimal difference = *this - other;
    if (difference.m_outOfRange)
        return toDouble() < other.toDouble();
    return difference.m_mantissa < 0;
}

__int128 Decimal::wholeGrosze() const
{
    __int128 result = 0;
    return mantissaAt(2, result) ? result : 0;
}

bool Decimal::fitsGrosze(qint64 bound) const
{
    __int128 all = 0;
    if (!mantissaAt(2, all))
        return false;
    return all <= bound && all >= -__int128(bound);
}

qint64 Decimal::grosze() const
{
    if (!fitsGrosze(std::numeric_limits<qint64>::max()))
        return 0;
    return qint64(wholeGrosze());
}

double Decimal::toDouble() const
{
    // A mantissa a real holds exactly over a power of ten a real holds
    // exactly: the one division rounds to the nearest real.
    constexpr __int128 Exact = __int128(1) << 53;
    static constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (!m_outOfRange && m_mantissa < Exact && m_mantissa > -Exact && m_scale <= 22)
        return double(m_mantissa) / Powers[m_scale];
    return toString().toDouble();
}

QVariant Decimal::variant() const
{
    return QVariant::fromValue(*this);
}

QString Decimal::text(int decimals) const
{
    decimals = qBound(0, decimals, MaximumPrinted);
    __int128 mantissa = 0;
    if (!mantissaAt(decimals, mantissa))
        return QStringLiteral("–");
    QString digits = digitsOf(mantissa < 0 ? -mantissa : mantissa);
    if (digits.size() <= decimals)
        digits = QString(decimals + 1 - digits.size(), QLatin1Char('0')) + digits;
    if (decimals > 0)
        digits.insert(digits.size() - decimals, QLatin1Char(','));
    return mantissa < 0 ? QLatin1Char('-') + digits : digits;
}

QString Decimal::amountText() const
{
    return text(2);
}

QString Decimal::toString() const
{
    if (m_outOfRange)
        return QStringLiteral("inf");
    const bool negative = m_mantissa < 0;
    QString digits = digitsOf(negative ? -m_mantissa : m_mantissa);
    while (digits.size() <= m_scale)
        digits.prepend(QLatin1Char('0'));
    if (m_scale > 0)
        digits.insert(digits.size() - m_scale, QLatin1Char('.'));
    return negative ? QLatin1Char('-') + digits : digits;
}
