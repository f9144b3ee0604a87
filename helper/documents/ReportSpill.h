#pragma once

#include "helper_global.h"

#include <QByteArray>
#include <QString>

// Where a long page's markup goes while it is written row by row: kept
// whole in the writer's text (no report given), or moved piece by piece
// into the page's report markup (ReportEnvelope::appendUtf8) each time the
// text holds SpilledChars characters, so that a page of every entry of a
// long register is held once, as UTF-8, not as text and a copy besides.
// Called between rows only, so that no piece ends inside a row.
class HELPER_EXPORT ReportSpill
{
public:
    // The characters of text a writer holds before they go into the report.
    static constexpr qsizetype SpilledChars = 256 * 1024;

    // The markup stays in the writer's text.
    ReportSpill() = default;
    // The markup goes into the report, opened by ReportEnvelope::open; none
    // (null) keeps it in the text.
    explicit ReportSpill(QByteArray *report);

    // Moves the text into the report once it is SpilledChars long or
    // longer, leaving it empty with its room kept; true when it did.
    bool operator()(QString &markup) const;

private:
    QByteArray *m_report = nullptr;
};
