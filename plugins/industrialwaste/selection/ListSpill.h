#pragma once

#include <QByteArray>
#include <QString>

// Where a selection list's markup goes while its layout writes it: kept
// whole in the layout's text (none given), or moved piece by piece into
// the page's report markup (ReportEnvelope::appendUtf8) each time the text
// holds a few hundred kilobytes, so that a list of every entry of a long
// register is held once, as UTF-8, not as text and a copy besides.
class ListSpill
{
public:
    // The markup stays in the layout's text.
    ListSpill() = default;
    // The markup goes into the report, opened by ReportEnvelope::open.
    explicit ListSpill(QByteArray *report);

    // Called by a layout between two rows: moves the text into the report
    // once it is long enough, leaving it empty.
    void operator()(QString &markup) const;

private:
    QByteArray *m_report = nullptr;
};
