#include "HeadBudget.h"

#include <atomic>

#ifdef VESTRANO_TEST_SEAMS

namespace {

std::atomic<bool> g_bounded{true};

} // namespace

bool HeadBudget::bounded()
{
    return g_bounded.load();
}

void HeadBudget::setBounded(bool bounded)
{
    g_bounded = bounded;
}

#endif
