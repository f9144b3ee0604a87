#pragma once

#include "kestrion_global.h"

namespace Kestrion {

/// Maps the markup's font names "Verdana" and "Arial" to metric twins where the system lacks them.
KESTRION_EXPORT void installFontSubstitutes();

} // namespace Kestrion
