#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <charconv>

// The tests' own decimal arithmetic on texts, apart from the program's: a
// number typed moved by some decimal places (a mass typed in kilograms and
// stored in megagrams), and what a stored real reads back as (its shortest
// text, as the documents take it). Both are written plain: a point, no
// exponent, no zero that says nothing ("2,050" is "2.05", "0,0" is "0"), so
// that two texts of one number are one text.
namespace DecimalTexts {

// The text written plain; a text of anything but an optional sign, digits
// and one decimal comma or point stays as it is.
inline QString plain(const QString &text)
{
    QString digits = text.trimmed();
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative || digits.startsWith(QLatin1Char('+')))
        digits.remove(0, 1);
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    QString whole = digits.section(QLatin1Char('.'), 0, 0);
    QString fraction = digits.section(QLatin1Char('.'), 1);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    const QString number = fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
    return negative && number != QLatin1String("0") ? QLatin1Char('-') + number : number;
}

// The number of the text times ten to the power given, written plain: the
// decimal comma or point moved that many places to the right (to the left
// for a power below zero).
inline QString shifted(const QString &text, int places)
{
    QString digits = text.trimmed();
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative || digits.startsWith(QLatin1Char('+')))
        digits.remove(0, 1);
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    qsizetype point = digits.indexOf(QLatin1Char('.'));
    if (point < 0)
        point = digits.size();
    else
        digits.remove(point, 1);
    point += places;
    if (point <= 0) {
        digits.prepend(QString(-point + 1, QLatin1Char('0')));
        point = 1;
    }
    if (point > digits.size())
        digits.append(QString(point - digits.size(), QLatin1Char('0')));
    digits.insert(point, QLatin1Char('.'));
    return plain((negative ? QStringLiteral("-") : QString()) + digits);
}

// The shortest text that reads back as the real, written plain: what the
// documents take a stored real for.
inline QString shortest(double value)
{
    char buffer[64];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    const QString text = QString::fromLatin1(buffer, int(written.ptr - buffer));
    const qsizetype exponent = text.indexOf(QLatin1Char('e'));
    if (exponent < 0)
        return plain(text);
    return shifted(text.left(exponent), text.mid(exponent + 1).toInt());
}

// Texts of numbers from 0 to below 10^wholeDigits with up to the given
// decimals, as a user types them with a decimal comma, from the seed: half
// of them end in a 5 (a tie at the decimals before it), the rest in any
// digit.
inline QStringList seeded(quint32 seed, int count, int wholeDigits, int decimals)
{
    QRandomGenerator random(seed);
    QStringList texts;
    texts.reserve(count);
    qint64 bound = 1;
    for (int i = 0; i < wholeDigits; ++i)
        bound *= 10;
    for (int i = 0; i < count; ++i) {
        QString text = QString::number(random.bounded(bound));
        const int places = int(random.bounded(decimals + 1));
        if (places > 0) {
            QString fraction;
            for (int place = 1; place < places; ++place)
                fraction += QLatin1Char(char('0' + random.bounded(10)));
            fraction += QLatin1Char(char('0' + (random.bounded(2) == 0 ? 5 : int(random.bounded(10)))));
            text += QLatin1Char(',') + fraction;
        }
        texts.append(text);
    }
    return texts;
}

} // namespace DecimalTexts
