#pragma once

#include "helper_global.h"

#include <QString>
#include <QList>

// How every number field of the program reads what the user typed, one
// rule for all of them:
// - a decimal comma ("1,5"); a decimal point only where it can mean nothing
//   else ("1.5", "0.500", "1234.567");
// - spaces group the thousands of the whole part, three digits each
//   ("1 500", "1 500,25"; a no-break space as a spreadsheet pastes it too);
// - a sign in front, no exponent, nothing else;
// - a text that may mean two numbers is read as neither: a point followed
//   by three digits may be a thousands separator ("1.500": 1500 or 1,5),
//   and points or commas between groups of three ("1.234,5", "1,234.5",
//   "1.500.000") group thousands in another writing than the program's.
// The reading says which numbers such a text may be, for the field to ask
// the user to write one of them.
class HELPER_EXPORT NumberReading
{
public:
    enum State {
        Empty,     // nothing but spaces
        Number,    // one number
        Ambiguous, // readings() names what it may be
        NotNumber, // no number in any writing the program reads
    };

    // Reads the text.
    explicit NumberReading(const QString &text);

    State state() const { return m_state; }
    // The number read; 0 unless state() is Number.
    double value() const { return m_value; }
    // The number in plain form ("-1500.25": a sign, digits and a decimal
    // point); empty unless state() is Number.
    QString plain() const { return m_plain; }
    // The decimals that say something: the digits after the decimal
    // separator up to the last that is no zero ("1,500" has one).
    int decimals() const;
    // The digits that say something: neither leading zeros nor the zeros
    // that end the decimals.
    int significantDigits() const;
    // The numbers an ambiguous text may be: 1500 and 1,5 for "1.500"; for
    // thousands grouped in another writing, the one number it then is.
    QList<double> readings() const { return m_readings; }
    // The separator that groups thousands in an ambiguous text's other
    // writing: a point or a comma.
    QChar grouping() const { return m_grouping; }

private:
    void read(const QString &text);
    // The plain number of a sign, a whole part (spaces grouping it) and
    // decimals, or an empty text when the parts are no number.
    static QString plainOf(const QString &sign, QString whole, const QString &decimals);
    // The number of a plain text.
    static double valueOf(const QString &plain);

    State m_state = NotNumber;
    double m_value = 0;
    QString m_plain;
    QList<double> m_readings;
    QChar m_grouping;
};
