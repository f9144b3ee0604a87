#pragma once

#include "Clock.h"

// Fixes the system's "today" while it lives.
class FixedToday
{
public:
    explicit FixedToday(const QDate &date) { Clock::setToday(date); }
    ~FixedToday() { Clock::setToday(QDate()); }
    Q_DISABLE_COPY(FixedToday)
};
