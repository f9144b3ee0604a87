#include "KestrionBlockInterface.h"

namespace Kestrion {

void BlockInterface::setCurrentPage(int const &)
{
}

BlockInterface::~BlockInterface() = default;

} // namespace Kestrion
