/*
 * Charges new blocks to both counters of a budget at once, or refuses them whole.
 */
#include "KestrionReadBounds_p.h"

#include "KestrionLogging_p.h"

namespace Kestrion {

bool ReadBounds::roomFor(BlockBudget &budget, int count)
{
    // Reaching a bound exactly still fits: with 249999 held, 1 more is granted, 2 change neither
    // counter.
    if (!budget.full && budget.total + count <= maxBlocks && budget.held + count <= maxHeldBlocks) {
        budget.total += count;
        budget.held += count;
        return true;
    }
    if (!budget.full) {
        qCDebug(lcKestrion) << "too many blocks, the rest of the report is left out";
        budget.full = true;
    }
    return false;
}

} // namespace Kestrion
