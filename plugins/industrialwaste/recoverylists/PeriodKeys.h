#pragma once

#include "Document.h"

// The period buttons of the parameter form as the lists of accepted and
// transferred waste read them.
class PeriodKeys
{
public:
    // Applies each chosen button to the dates, each on what the one before
    // left: "dsel1" the previous year, "dsel3" the month to date, "dsel4"
    // the previous month, "dsel2" the year to date. With none chosen the
    // dates stay as entered, neither ordered nor completed.
    static void settle(const Document::Values &values, QDate &from, QDate &to);
};
