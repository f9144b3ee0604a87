#pragma once

#include "Paragraph.h"

#include <QString>

class PageContent;
class TableCell;

// The four layouts of the summary selection lists over t__selection_detail.
// The lists differ only in the holder they group by (the owner column), the
// text before a holder's particulars and the paragraph of a group without a
// holder; everything else is one code.
//
// Each layout writes one table into the typed page. The holder and
// operation layouts list only entries whose holder has a record; the date
// and waste layouts list every entry, holder id 0 (or none) under the
// missing-holder row and a deleted holder with empty particulars. Masses are
// summed per group and printed with the user's precision.
class SummaryLayouts
{
public:
    // The paragraph of a group without a holder has the look and text given.
    SummaryLayouts(const QString &ownerColumn, const QString &ownerPrefix, const Paragraph &missingLook,
                   const QString &missingOwner);

    // Per holder and waste: the transferred and the accepted mass with the
    // first and last date of each.
    void ownerLayout(PageContent &page) const;
    // A table per day; per holder the codes and masses of both kinds.
    void dateLayout(PageContent &page) const;
    // Per waste and holder: the masses and dates of both kinds.
    void wasteLayout(PageContent &page) const;
    // Accepted waste, then transfers; per holder its codes, date range and mass.
    void operationLayout(PageContent &page) const;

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
    // A band of the holder's line after the prefix in the cell; of the
    // group without a holder (holder 0) in the missing cell.
    void ownerBand(PageContent &page, const TableCell &cell, const TableCell &missing, int owner,
                   const QString &line) const;

    QString m_ownerColumn;
    QString m_ownerPrefix;
    Paragraph m_missingLook;
    QString m_missingOwner;
};
