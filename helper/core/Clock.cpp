#include "Clock.h"

namespace {

QDate &fixedToday()
{
    static QDate date;
    return date;
}

thread_local QDate threadToday;

} // namespace

QDate Clock::today()
{
    if (threadToday.isValid())
        return threadToday;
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

void Clock::setThreadToday(const QDate &date)
{
    threadToday = date;
}
