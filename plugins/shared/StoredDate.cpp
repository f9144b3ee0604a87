#include "StoredDate.h"

namespace {

// The number of the digits from `from` on, or -1 when one is not a digit.
int digits(const QString &text, int from, int count)
{
    int number = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t character = text.at(i).unicode();
        if (character < u'0' || character > u'9')
            return -1;
        number = number * 10 + (character - u'0');
    }
    return number;
}

} // namespace

QDate StoredDate::read(const QString &text)
{
    if (text.size() == 10 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-')) {
        const int year = digits(text, 0, 4);
        const int month = digits(text, 5, 2);
        const int day = digits(text, 8, 2);
        if (year >= 0 && month >= 0 && day >= 0)
            return QDate(year, month, day);
    }
    // Anything else as the format reads it.
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}
