#pragma once

#include "kestrion_global.h"

#include <QString>

namespace Kestrion {

class Report;

// What the tests read of a report beyond its public API.
class KESTRION_AUTOTEST_EXPORT ReportProbe
{
public:
    // The markup of the report's last setContent as the report keeps it
    // (every "&" written as "&amp;"); empty when nothing of it could be read.
    static QString markup(Report const &report);
};

} // namespace Kestrion
