#pragma once

#include "helper_global.h"

class QSqlDatabase;

// SQL's sum(), total() and avg() on a connection in exact decimals: each real
// added is the decimal of its shortest text (what the user typed, as
// Decimal reads it), so that a mass summed by a statement is the exact sum
// of the masses typed, never a running sum of their binary neighbours, and
// prints rounded half away from zero as the masses it adds do. The result
// is the real nearest that exact sum, which Decimal reads back exactly for
// up to 15 significant digits. As SQLite's own: sum() of integers alone is
// an integer (an overflow an error), of nothing NULL; total() is a real,
// 0.0 of nothing; avg() the exact mean, a real, NULL of nothing; all serve
// as window functions. Beside them balance(added, taken), the exact sum of
// the first column less that of the second (a stock of its movements), NULL
// of nothing but NULLs; and printed(value, decimals), a value as a document
// prints it (the decimal typed, rounded half away from zero), for figures
// reckoned from figures the same page prints.
class HELPER_EXPORT DecimalSums
{
public:
    // Puts the functions on the open connection, sum(), total() and avg()
    // in place of SQLite's; a connection that has them keeps them. False (and the
    // reason in the debug log) when they could not be put there.
    static bool install(const QSqlDatabase &database);
};
