#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What users type or paste into a number field, and how every number field
// reads it: one number, written here as a plain decimal ("1500.25") for
// the test's own arithmetic; no number; or a text that may be more than one,
// each named ("1500", "1,5") in the refusal.
struct TypedNumber
{
    QString typed;
    // The number read; empty when the text is none.
    QString number;
    // The numbers an ambiguous text may be, as the program writes them.
    QStringList readings;
};

inline QList<TypedNumber> typedNumbers()
{
    return {
        { QStringLiteral("1.500"), QString(), { QStringLiteral("1500"), QStringLiteral("1,5") } },
        { QStringLiteral("1.5"), QStringLiteral("1.5"), {} },
        { QStringLiteral("1,5"), QStringLiteral("1.5"), {} },
        { QStringLiteral("1 500"), QStringLiteral("1500"), {} },
        { QStringLiteral("1 500,25"), QStringLiteral("1500.25"), {} },
        { QStringLiteral("1.234,5"), QString(), { QStringLiteral("1234,5") } },
        { QStringLiteral("12,3,4"), QString(), {} },
        { QStringLiteral(" 12 "), QStringLiteral("12"), {} },
        { QStringLiteral("1e5"), QString(), {} },
        { QStringLiteral("-5"), QStringLiteral("-5"), {} },
    };
}

// Whether a field of the kind takes the number read (a plain decimal): a
// field of whole numbers takes no decimals, one of a few decimals no more,
// and none a number outside its range.
inline bool fieldTakes(const QString &number, bool integer, int decimals, double minimum, double maximum)
{
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    const int digits = point < 0 ? 0 : int(number.size() - point - 1);
    const double value = number.toDouble();
    return !(integer && digits > 0) && !(decimals >= 0 && digits > decimals) && value >= minimum
            && value <= maximum;
}

// Whether a refusal names the text typed and every number it may be.
inline bool namesTheReadings(const QString &told, const QString &typed, const QStringList &readings)
{
    if (!told.contains(QStringLiteral("„%1”").arg(typed.trimmed())))
        return false;
    for (const QString &reading : readings) {
        if (!told.contains(QLatin1Char(' ') + reading + QLatin1Char(' '))
            && !told.contains(QLatin1Char(' ') + reading + QLatin1Char(';')))
            return false;
    }
    return true;
}
