#pragma once

#include "helper_global.h"

// Whether a document's head keeps within what it may read of the register,
// and gives up where its first sheet would cost too much of the whole page.
// Tests lift the bound to learn what a head given up would have read.
class HELPER_EXPORT HeadBudget
{
public:
    static bool bounded();
    // Lifts the bound (false) or sets it again (true).
    static void setBounded(bool bounded);
};
