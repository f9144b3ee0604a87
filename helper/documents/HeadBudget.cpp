#include "HeadBudget.h"

#include <atomic>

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
