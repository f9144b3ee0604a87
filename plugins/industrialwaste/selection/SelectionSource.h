#pragma once

#include "Document.h"
#include "SelectionParameters.h"

#include "PageEntries.h"

#include <QDate>
#include <QString>

#include <functional>

class PageContent;

// The source tables of the selection lists and the page they all build.
//
// A list never lays out the register itself: it first copies the entries of
// the period that pass its filters into a temporary table of 13 columns
// (user_id, ownerB_id, waste_id, originDate, industrialWasteOperationType_id,
// originWeight, numberB, numberA, carNumber, ownerA_id, place_id,
// otherConfirm, id), then reads that table back in its own order. A register
// row keeps its own operation type; a management row brings its management
// type, so in t__selection_detail 2 marks accepted waste and 1 a transfer.
class SelectionSource
{
public:
    // Which register rows and which managements a table takes.
    struct Source
    {
        const char *table;
        int operationType;
        int managementType;
    };
    // Accepted waste (operation 2) and transfers (management 1).
    static const Source Transfers;
    // Produced waste (operation 5) and the managements of type 66.
    static const Source Production;

    // Creates the source's table when missing, empties it and copies the
    // non-template register rows and the managements of non-template rows
    // dated from..to (inclusive) that pass the filters ("AND ... " or empty,
    // integer ids only). The owner filter tests a management's own owners;
    // the waste filter always the register row's waste.
    static void fillSelectionTable(const Source &source, const QDate &from, const QDate &to,
                                   const QString &wasteFilter, const QString &ownerFilter);
    // The same for the managements alone, of the source's management type:
    // a list that needs of the register rows no more than their wastes.
    static void fillManagements(const Source &source, const QDate &from, const QDate &to,
                                const QString &wasteFilter, const QString &ownerFilter);
    // The list's title over the period line "Informacja za okres: from - to".
    static void selectionHeading(PageContent &page, const QString &title, const QDate &from, const QDate &to);
    // The one typed page "Dokument" of a list: fills the source for the
    // parameters, then the title's heading for the period and the table
    // that the layout writes for the grouping.
    using Layout = std::function<void(PageContent &, int)>;
    static PageEntries page(const Source &source, const SelectionParameters &parameters, const QString &title,
                            const Layout &layout);
    // What a head by date needs of a list's layouts: the table they lay
    // out for a grouping, the owner column a day's groups follow and the
    // rows a holder's entries of one day take in that table.
    struct DayLayout
    {
        Layout layout;
        QString ownerColumn;
        std::function<qint64(qint64)> ownerRows;
    };
    // The head of the list page (Document::headPage) for the grouping by
    // date, the markup of the same typed writing as the page's: the title's
    // heading and the table of the entries before the day of
    // entry `rows + 1` in date order and, of that day, those of its first
    // holders in the layout's order whose rows pass `rows` rows of the
    // table (all of them where they do not), which the page's markup
    // starts with. The entries are read along the date indexes up to that
    // day, none after it; of that day its holders are found a step each
    // along the indexes of day, type and holder, and only the entries of
    // those laid out are read, so a day that holds most of the register
    // is not read whole. Empty for another grouping, or where the period
    // holds no more entries.
    static QString headPage(const Source &source, const SelectionParameters &parameters, const QString &title,
                            const DayLayout &layout, int rows);
    // The head of the list page under its title and period.
    template<class Layouts>
    static QString listHead(const Source &source, const SelectionParameters &parameters, const QString &title,
                            const Layouts &layouts, int rows)
    {
        return headPage(source, parameters, title,
                        {[&layouts](PageContent &page, int selection) { appendLayout(layouts, page, selection); },
                         layouts.ownerColumn(), [&layouts](qint64 entries) { return layouts.dayRows(entries); }},
                        rows);
    }
    // The page of a list under its title and period, laid out by its layouts
    // for the grouping as appendLayout picks.
    template<class Layouts>
    static PageEntries listPage(const Source &source, const SelectionParameters &parameters, const QString &title,
                                const Layouts &layouts)
    {
        return page(source, parameters, title,
                    [&layouts](PageContent &page, int selection) { appendLayout(layouts, page, selection); });
    }
    // Lets the layouts write the table of the grouping: 0 by holder, 1 by
    // date, 2 by waste code, 3 by operation; nothing for another value.
    template<class Layouts>
    static void appendLayout(const Layouts &layouts, PageContent &page, int selection)
    {
        switch (selection) {
        case 0:
            layouts.ownerLayout(page);
            break;
        case 1:
            layouts.dateLayout(page);
            break;
        case 2:
            layouts.wasteLayout(page);
            break;
        case 3:
            layouts.operationLayout(page);
            break;
        default:
            break;
        }
    }
};
