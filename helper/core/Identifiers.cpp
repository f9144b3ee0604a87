/*
 * Checks typed identifiers by their length and check digits, and words the expected form for
 * messages. The number checks first reduce the text to bare digits, then test the length, and only
 * then read digits by position. That order matters, because the reading helpers test no bounds
 * themselves.
 */
#include "Identifiers.h"

#include <QObject>
#include <QRegularExpression>

#include <array>

namespace {

// The digits of a number typed with spaces and dashes between them; empty
// when anything else is in it.
QString digitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('-'))
            continue;
        // Only ASCII digits pass, so digitAt() gets 0 to 9 by subtraction. The empty result fails
        // the length test of each number check.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QString();
        digits.append(c);
    }
    return digits;
}

int digitAt(const QString &digits, int i)
{
    return digits.at(i).unicode() - '0';
}

// The weighted sum of the first weights.size() digits.
template<size_t N>
int weighted(const QString &digits, const std::array<int, N> &weights)
{
    int sum = 0;
    for (size_t i = 0; i < N; ++i)
        sum += digitAt(digits, int(i)) * weights[i];
    return sum;
}

bool nip(const QString &digits)
{
    static constexpr std::array<int, 9> Weights{ 6, 5, 7, 2, 3, 4, 5, 6, 7 };
    if (digits.size() != 10)
        return false;
    // For 123-456-32-18 the sum is 118, which leaves 8 divided by 11, the last digit. A remainder
    // of 10 fits no single digit, so such a number is refused.
    const int check = weighted(digits, Weights) % 11;
    return check != 10 && check == digitAt(digits, 9);
}

bool regon(const QString &digits)
{
    static constexpr std::array<int, 8> Short{ 8, 9, 2, 3, 4, 5, 6, 7 };
    static constexpr std::array<int, 13> Long{ 2, 4, 8, 5, 0, 9, 7, 3, 6, 1, 2, 4, 8 };
    // Unlike in nip(), a remainder of 10 counts as 0 here. For 123456785 the sum is 192, which
    // leaves 5, the last digit.
    if (digits.size() == 9)
        return weighted(digits, Short) % 11 % 10 == digitAt(digits, 8);
    // A local unit's number begins with its company's.
    if (digits.size() == 14)
        return regon(digits.left(9)) && weighted(digits, Long) % 11 % 10 == digitAt(digits, 13);
    return false;
}

bool pesel(const QString &digits)
{
    static constexpr std::array<int, 10> Weights{ 1, 3, 7, 9, 1, 3, 7, 9, 1, 3 };
    if (digits.size() != 11)
        return false;
    // A sum of 101 leaves 1 and asks for the digit 9. A sum ending in 0 gives 10, which the outer
    // remainder turns into 0.
    return (10 - weighted(digits, Weights) % 10) % 10 == digitAt(digits, 10);
}

bool bankAccount(QString text)
{
    text = text.trimmed();
    // The letters must go first, since digitsOf() refuses them.
    if (text.startsWith(QLatin1String("PL"), Qt::CaseInsensitive))
        text = text.mid(2);
    const QString digits = digitsOf(text);
    if (digits.size() != 26)
        return false;
    // The IBAN check: the account, "PL" as 2521 and the check digits,
    // read as one number, leave 1 divided by 97.
    const QString number = digits.mid(2) + QStringLiteral("2521") + digits.left(2);
    // The 30 digits overflow a 64-bit integer, so the remainder is carried digit by digit; it
    // stays below 97, and no step exceeds 969.
    int rest = 0;
    for (const QChar c : number)
        rest = (rest * 10 + (c.unicode() - '0')) % 97;
    return rest == 1;
}

} // namespace

bool Identifiers::valid(Kind kind, const QString &text)
{
    switch (kind) {
    case Nip:
        return nip(digitsOf(text.trimmed()));
    case Regon:
        return regon(digitsOf(text.trimmed()));
    case Pesel:
        return pesel(digitsOf(text.trimmed()));
    // Matched as text, not through digitsOf(), because the dash must stand after the second digit:
    // "00950" is refused.
    case PostalCode: {
        static const QRegularExpression Code(QStringLiteral("^\\d{2}-\\d{3}$"));
        return Code.match(text.trimmed()).hasMatch();
    }
    case BankAccount:
        return bankAccount(text);
    }
    return false;
}

QString Identifiers::form(Kind kind)
{
    switch (kind) {
    case Nip:
        return QObject::tr("numeru NIP (10 cyfr z cyfrą kontrolną)");
    case Regon:
        return QObject::tr("numeru REGON (9 lub 14 cyfr z cyfrą kontrolną)");
    case Pesel:
        return QObject::tr("numeru PESEL (11 cyfr z cyfrą kontrolną)");
    case PostalCode:
        return QObject::tr("kodu pocztowego (2 cyfry, kreska i 3 cyfry, np. 00-950)");
    case BankAccount:
        return QObject::tr("numeru rachunku bankowego (26 cyfr z cyframi kontrolnymi, "
                           "z „PL” przed nimi lub bez)");
    }
    return QString();
}
