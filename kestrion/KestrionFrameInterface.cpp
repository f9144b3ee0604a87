/*
 * Supplies the defaults for frames that no bound can cut short.
 */
#include "KestrionFrameInterface_p.h"

namespace Kestrion {

int FrameInterface::reserved() const
{
    return 0;
}

FrameInterface::~FrameInterface() = default;

bool FrameInterface::isComplete() const
{
    return true;
}

} // namespace Kestrion
