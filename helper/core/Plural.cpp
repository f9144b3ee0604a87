/*
 * Chooses Polish noun forms by a count's last digits; bytes() supplies its three words to count(),
 * which puts the localized number before the result of form().
 */
#include "Plural.h"

#include <QLocale>

QString Plural::form(qint64 count, const QString &one, const QString &few, const QString &many)
{
    const qint64 magnitude = count < 0 ? -count : count;
    if (magnitude == 1)
        return one;
    const qint64 ones = magnitude % 10;
    const qint64 tens = magnitude % 100;
    // 22 gives "few"; 12 and 112 both leave tens at 12, so they fall through to "many".
    if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
        return few;
    return many;
}

QString Plural::count(qint64 count, const QString &one, const QString &few, const QString &many)
{
    return QLocale().toString(count) + QLatin1Char(' ') + form(count, one, few, many);
}

QString Plural::bytes(qint64 count)
{
    return Plural::count(count, QStringLiteral("bajt"), QStringLiteral("bajty"),
                         QStringLiteral("bajtów"));
}
