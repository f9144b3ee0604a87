#pragma once

#include "kestrion_global.h"

#include <QByteArray>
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
    // The same as the report keeps it: UTF-8 text, shared with whoever shares it.
    static QByteArray keptText(Report const &report);
    // Whether the report keeps typed content (set by setContent of a ReportContent).
    static bool keepsContent(Report const &report);
    // Makes the layout stop at this many sheets, as it does at 100,000,
    // so that a test reaches the bound with a short report; 0 for the usual.
    static void setSheetBound(int sheets);
    // How many times, in this process so far, typed content (ReportContent)
    // shared by two holders was copied for one of them to write further:
    // a page's body appended while its writer still held it, for one.
    static qint64 contentCopies();
};

} // namespace Kestrion
