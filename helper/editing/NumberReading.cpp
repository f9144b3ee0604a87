/*
 * Turns the text of a number field into a state, a plain text and a value without guessing between
 * two writings. The constructor does the whole reading at once. A plain number is kept as a text
 * of ASCII digits with a point, from which the value and both digit counts are derived. A text
 * with grouping points or commas ends as Ambiguous with the numbers it may mean, which
 * NumberEdit::problem names to the user.
 */
#include "NumberReading.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The spaces that group thousands: typed, and as a spreadsheet or a word
// processor pastes them.
bool groupingSpace(QChar character)
{
    return character == u' ' || character == u'\u00A0' || character == u'\u202F' || character == u'\u2009';
}

bool allDigits(const QString &text)
{
    static const QRegularExpression Digits(QStringLiteral("^[0-9]*$"));
    return Digits.match(text).hasMatch();
}

// A whole part whose thousands the separator groups: "1.234", "12 345 678".
bool groupedBy(const QString &whole, QChar separator)
{
    // The separator is escaped because a bare point would match any character. The first group
    // begins with 1 to 9, so "0.500" is not grouped and reads as 0.5.
    const QRegularExpression grouped(QStringLiteral("^[1-9][0-9]{0,2}(%1[0-9]{3})+$")
                                             .arg(QRegularExpression::escape(QString(separator))));
    return grouped.match(whole).hasMatch();
}

} // namespace

NumberReading::NumberReading(const QString &text)
{
    read(text);
}

double NumberReading::valueOf(const QString &plain)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    return ok && std::isfinite(value) ? value : 0;
}

// Gives an empty text for what is no number, which read takes as NotNumber. A plus is dropped, and
// a missing whole part becomes 0: ",5" gives "0.5".
QString NumberReading::plainOf(const QString &sign, QString whole, const QString &decimals)
{
    if (std::any_of(whole.cbegin(), whole.cend(), groupingSpace)) {
        // The kinds of space are made one first, so a number mixing them still passes the grouping
        // check; "12 34" fails it.
        std::replace_if(whole.begin(), whole.end(), groupingSpace, QLatin1Char(' '));
        if (!groupedBy(whole, QLatin1Char(' ')))
            return QString();
        whole.remove(QLatin1Char(' '));
    }
    if ((whole.isEmpty() && decimals.isEmpty()) || !allDigits(whole) || !allDigits(decimals))
        return QString();
    QString plain = sign == QLatin1String("-") ? sign : QString();
    plain += whole.isEmpty() ? QStringLiteral("0") : whole;
    if (!decimals.isEmpty())
        plain += QLatin1Char('.') + decimals;
    return plain;
}

void NumberReading::read(const QString &text)
{
    QString body = text.trimmed();
    if (body.isEmpty()) {
        m_state = Empty;
        return;
    }
    QString sign;
    if (body.startsWith(QLatin1Char('+')) || body.startsWith(QLatin1Char('-'))) {
        sign = body.left(1);
        body.remove(0, 1);
    }
    const qsizetype commas = body.count(QLatin1Char(','));
    const qsizetype points = body.count(QLatin1Char('.'));
    // A single comma is a decimal comma even before three digits: "1,500" is the number 1.5.
    if (commas + points <= 1) {
        const qsizetype separator = body.indexOf(QRegularExpression(QStringLiteral("[.,]")));
        const QString whole = separator < 0 ? body : body.left(separator);
        const QString decimals = separator < 0 ? QString() : body.mid(separator + 1);
        // A point before three digits may group thousands, as it does in
        // many a printed table: "1.500" is 1500 there and 1,5 elsewhere.
        if (points == 1 && groupedBy(whole + QLatin1Char('.') + decimals, QLatin1Char('.'))) {
            m_state = Ambiguous;
            m_grouping = QLatin1Char('.');
            // The grouped reading comes first, then the decimal one: "-1.500" gives -1500 and
            // -1.5.
            m_readings = { valueOf(plainOf(sign, whole + decimals, QString())),
                           valueOf(plainOf(sign, whole, decimals)) };
            return;
        }
        m_plain = plainOf(sign, whole, decimals);
        m_state = m_plain.isEmpty() ? NotNumber : Number;
        m_value = m_plain.isEmpty() ? 0 : valueOf(m_plain);
        return;
    }
    // More than one separator: points grouping thousands before a decimal
    // comma ("1.234,5", "1.500.000"), or commas before a decimal point
    // ("1,234.5"), is a number in another writing; anything else is none.
    const QChar orders[][2] = { { u'.', u',' }, { u',', u'.' } };
    // "1,234.5" fails the first order, its whole part "1" having no group, and matches the second
    // as 1234.5. Without a decimal sign the whole body must be grouped, as in "1.500.000".
    for (const auto &order : orders) {
        const QChar grouping = order[0];
        const QChar decimal = order[1];
        if (body.count(decimal) > 1)
            continue;
        const qsizetype separator = body.indexOf(decimal);
        const QString whole = separator < 0 ? body : body.left(separator);
        const QString decimals = separator < 0 ? QString() : body.mid(separator + 1);
        // A decimal sign with nothing after it is refused here, so "1.234," ends as NotNumber.
        if (!groupedBy(whole, grouping) || !allDigits(decimals) || (separator >= 0 && decimals.isEmpty()))
            continue;
        QString digits = whole;
        digits.remove(grouping);
        m_state = Ambiguous;
        m_grouping = grouping;
        m_readings = { valueOf(plainOf(sign, digits, decimals)) };
        return;
    }
    m_state = NotNumber;
}

int NumberReading::decimals() const
{
    const qsizetype point = m_plain.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    qsizetype last = m_plain.size();
    // Zeros at the end do not count: "1.500" has one decimal, "2.00" none.
    while (last > point + 1 && m_plain.at(last - 1) == QLatin1Char('0'))
        --last;
    return int(last - point - 1);
}

int NumberReading::significantDigits() const
{
    QString digits = m_plain;
    digits.remove(QLatin1Char('-'));
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        // Only zeros after the point are dropped, as the point itself stops the loop: "10.00"
        // counts 2 digits and "1500" counts 4.
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        digits.remove(point, 1);
    }
    qsizetype first = 0;
    // Leading zeros carry no precision: "0.050" becomes "005" and counts 1, while zero itself
    // counts 0.
    while (first < digits.size() && digits.at(first) == QLatin1Char('0'))
        ++first;
    return int(digits.size() - first);
}
