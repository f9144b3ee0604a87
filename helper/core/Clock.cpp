#include "Clock.h"

namespace {

QDate &fixedToday()
{
    static QDate date;
    return date;
}

} // namespace

QDate Clock::today()
{
    return fixedToday().isValid() ? fixedToday() : QDate::currentDate();
}

QDateTime Clock::now()
{
    QDateTime result = QDateTime::currentDateTime();
    if (fixedToday().isValid())
        result.setDate(fixedToday());
    return result;
}

void Clock::setToday(const QDate &date)
{
    fixedToday() = date;
}
