#pragma once

#include "helper_global.h"

// Whether a document's head keeps within what it may read of the register,
// and gives up where its first sheet would cost too much of the whole page.
// Tests lift the bound to learn what a head given up would have read; the
// program as shipped is always bounded (the switch exists only where the
// tests are built, VESTRANO_TEST_SEAMS).
class HELPER_EXPORT HeadBudget
{
public:
#ifdef VESTRANO_TEST_SEAMS
    static bool bounded();
    // Lifts the bound (false) or sets it again (true).
    static void setBounded(bool bounded);
#else
    static constexpr bool bounded() { return true; }
#endif
};
