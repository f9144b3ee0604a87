#pragma once

#include "ReportSpill.h"

#include <QString>

class TableCell;

// The four layouts of the summary selection lists over t__selection_detail.
// The lists differ only in the holder they group by (the owner column), the
// text before a holder's particulars and the paragraph of a group without a
// holder; everything else is one code.
//
// Each layout appends one table to the page markup (spilled between rows
// as the spill says). The holder and
// operation layouts list only entries whose holder has a record; the date
// and waste layouts list every entry, holder id 0 (or none) under the
// missing-holder row and a deleted holder with empty particulars. Masses are
// summed per group and printed with the user's precision.
class SummaryLayouts
{
public:
    SummaryLayouts(const QString &ownerColumn, const QString &ownerPrefix, const QString &missingOwner);

    // Per holder and waste: the transferred and the accepted mass with the
    // first and last date of each.
    void ownerLayout(QString &markup, const ReportSpill &spill = ReportSpill()) const;
    // A table per day; per holder the codes and masses of both kinds.
    void dateLayout(QString &markup, const ReportSpill &spill = ReportSpill()) const;
    // Per waste and holder: the masses and dates of both kinds.
    void wasteLayout(QString &markup, const ReportSpill &spill = ReportSpill()) const;
    // Accepted waste, then transfers; per holder its codes, date range and mass.
    void operationLayout(QString &markup, const ReportSpill &spill = ReportSpill()) const;

    // The column of the holder the layouts group by.
    QString ownerColumn() const { return m_ownerColumn; }
    // The rows of dateLayout that a holder's entries of one day take: the
    // holder's row and its totals.
    static qint64 dayRows(qint64 entries)
    {
        Q_UNUSED(entries)
        return 2;
    }

private:
    // The layout's query: the join of owners ("owners o WHERE ..." inner or
    // a left join) and the order.
    QString query(bool leftJoin, const char *order) const;
    // A cell holding the holder's line after the prefix.
    QString ownerCell(const TableCell &cell, const QString &line) const;

    QString m_ownerColumn;
    QString m_ownerPrefix;
    QString m_missingOwner;
};
