#include "HeadBudget.h"

#include <atomic>

// The program as shipped is always bounded: setBounded() exists only where
// the tests are built (VESTRANO_TEST_SEAMS).

#ifdef VESTRANO_TEST_SEAMS
namespace {

std::atomic<bool> g_bounded{true};

} // namespace
#endif

bool HeadBudget::bounded()
{
#ifdef VESTRANO_TEST_SEAMS
    return g_bounded.load();
#else
    return true;
#endif
}

#ifdef VESTRANO_TEST_SEAMS
void HeadBudget::setBounded(bool bounded)
{
    g_bounded = bounded;
}
#endif
