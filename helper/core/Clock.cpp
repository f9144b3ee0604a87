#include "Clock.h"

#include <atomic>

namespace {

#ifdef VESTRANO_TEST_SEAMS
// The fixed date as its Julian day, read by every thread: work threads ask
// for today while the window's thread (a test) may fix it.
std::atomic<qint64> &fixedDay()
{
    static std::atomic<qint64> day{ QDate().toJulianDay() };
    return day;
}

QDate fixedToday()
{
    return QDate::fromJulianDay(fixedDay().load(std::memory_order_relaxed));
}
#else
// The program as shipped keeps the system's date.
QDate fixedToday()
{
    return QDate();
}
#endif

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

#ifdef VESTRANO_TEST_SEAMS
void Clock::setToday(const QDate &date)
{
    fixedDay().store(date.toJulianDay(), std::memory_order_relaxed);
}
#endif

void Clock::setThreadToday(const QDate &date)
{
    threadToday = date;
}
