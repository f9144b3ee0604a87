#pragma once

#include "helper_global.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class PageContent;
class TableCell;

// Blocks the statutory forms of several modules share, written into a typed
// page (PageContent): a party's address and a row of ticked activities.
// Texts go in as they print.
class HELPER_EXPORT FormBlocks
{
public:
    // The address block of a party: a bold title over
    // voivodeship, commune, locality, phone and fax, then street, house,
    // flat and postcode; its cells' padding in the report's units, the
    // default a table's (PageContent::beginTable).
    static void address(PageContent &page, const QString &title, const QVariant &voivodeship,
                        const QVariant &commune, const QVariant &locality, const QVariant &phone,
                        const QVariant &fax, const QVariant &street, const QVariant &house,
                        const QVariant &flat, const QVariant &postcode, int padding = 5);
    // One row of labelled check boxes (1 ticks a box) after a title cell,
    // the title left out when asked; a paragraph
    // "!!!" when the counts differ.
    static void activities(PageContent &page, const QString &title, const QStringList &labels,
                           const QList<int> &values, bool withoutTitle);
    // The same row with a shaded bold title cell and fixed item widths.
    static void shadedActivities(PageContent &page, const QString &title, const QStringList &labels,
                                 const QList<int> &values, bool withoutTitle);

    // The two rows of a preparer's data in a table of three columns: first
    // name and surname, then the work phone, fax and e-mail.
    static void preparerRows(PageContent &page, const QVariant &firstName, const QVariant &surname,
                             const QVariant &phone, const QVariant &fax, const QVariant &email);

    // The two rows of a seat's address in a table of four columns:
    // voivodeship and locality, each over two columns, then postal code,
    // street, house and flat number, a quarter each.
    static void seatAddressRows(PageContent &page, const QVariant &voivodeship, const QVariant &locality,
                                const QVariant &postcode, const QVariant &street, const QVariant &house,
                                const QVariant &flat);

    // Opens a table of permit decisions: "Decyzje" across its five columns
    // in the title's look, then the columns' heads (the decision's scope in
    // the first's look; its reference, issue date, term and authority in
    // the other's).
    static void decisionsHead(PageContent &page, const TableCell &title, const TableCell &first,
                              const TableCell &other);

    // The percent width of a cell of an activity row of so many cells, the
    // title's or an item's (the markup's and the typed row's share it):
    // title and two items share the row as a half and two quarters;
    // otherwise every cell takes an equal part of 105.
    static int activityWidth(int cells, bool withoutTitle, bool titleCell);

private:
    static void activityRow(PageContent &page, const QString &title, const QStringList &labels,
                            const QList<int> &values, bool withoutTitle, bool shaded);
};
