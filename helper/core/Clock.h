#pragma once

#include "helper_global.h"

#include <QDate>
#include <QDateTime>

// "Today" for the whole system; tests may fix it.
class HELPER_EXPORT Clock
{
public:
    // The current date, or the fixed one.
    static QDate today();
    // The current date and time; with a fixed date, that date at the current time.
    static QDateTime now();
    // Fixes today's date; a null date returns to the system clock.
    static void setToday(const QDate &date);
    // Today's date on the calling thread, as the window's thread saw it when
    // it handed work over to it; a null date returns to the above. Reading
    // the system clock's date runs the C library's time-zone code, which the
    // window's thread runs too under a lock ThreadSanitizer does not see.
    static void setThreadToday(const QDate &date);
};
