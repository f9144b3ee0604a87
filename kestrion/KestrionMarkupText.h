#pragma once

#include "kestrion_global.h"

#include <QString>

namespace Kestrion {

/// The text as report markup holds it, so that the report prints it as it stands: "<" and ">"
/// written as "&lt;" and "&gt;", an "&" that would begin one of the entities the report reads back
/// ("&lt;", "&gt;", "&amp;", "&quot;") as "&amp;" (any other "&" stands for itself), and a
/// character XML 1.0 does not allow (a control character other than tab and line feed, U+FFFE,
/// U+FFFF, half of a surrogate pair) as a space. A text that needs none of it comes back shared.
KESTRION_EXPORT QString markupText(QString const &text);

} // namespace Kestrion
