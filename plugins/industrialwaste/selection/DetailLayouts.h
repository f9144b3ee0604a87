#pragma once

#include <QString>

class PageContent;
struct SelectionRow;
class TableCell;

// The four layouts of the detailed selection lists: one row per entry of the
// source table, nothing summed. The list of accepted and transferred waste
// reads t__selection_detail, names each entry's operation and prints the
// holders' BDO numbers and a "..." row for entries without a holder; the
// list of produced waste reads t__selection_detail_c, prints every entry as
// production, leaves holders without a number and writes nothing for
// entries without a holder.
//
// The holder and waste layouts print an entry's date as stored, the date and
// operation layouts as dd-MM-yyyy. Only the holder layout leaves out entries
// whose holder has no record; the others show a deleted holder with empty
// particulars.
// Each layout writes one table into the typed page.
class DetailLayouts
{
public:
    explicit DetailLayouts(bool production);

    // Per holder and waste: date, operation and mass of each entry.
    void ownerLayout(PageContent &page) const;
    // Per day and holder: code, operation and mass of each entry.
    void dateLayout(PageContent &page) const;
    // Per waste and holder: date, operation and mass of each entry.
    void wasteLayout(PageContent &page) const;
    // Per operation and holder: code, date and mass of each entry.
    void operationLayout(PageContent &page) const;

    // The column of the holder the layouts group by.
    static QString ownerColumn() { return QStringLiteral("ownerB_id"); }
    // The rows of dateLayout that a holder's entries of one day take at
    // most: the holder's row and a row per entry.
    static qint64 dayRows(qint64 entries) { return entries + 1; }

private:
    // The layout's rows: the owner join (inner or left) and the order.
    QString query(bool leftJoin, const char *order) const;
    // The operation of an entry as its row names it.
    QString operationText(const SelectionRow &row, const char *production) const;
    // The holder's row: its particulars in the cell; for holder 0 the
    // missing-holder row ("...") of the accepted and transferred waste,
    // nothing for produced waste.
    void ownerRow(PageContent &page, const SelectionRow &row, const TableCell &cell, const TableCell &missing) const;

    bool m_production;
};
