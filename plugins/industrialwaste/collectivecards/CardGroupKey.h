#pragma once

#include "KestrionReportContent.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>

#include <functional>

class CardRecords;
class PageEntries;

// What a collective card's page keeps to find its group again when the page
// is made: the group's waste and the rest of its key (year, company,
// transporter, other holder, confirmation, direction, place), packed small,
// instead of the group's row. The page then fills a table of its own with
// the period's consignments of that waste, as the list's working table was
// filled, and groups those of the key alone (CollectiveTransferCard::groupsOf):
// the same consignments give the same sum, number and vehicles.
class CardGroupKey
{
public:
    // How the layout groups its wastes: as they are, or none read as 0.
    enum class Waste { AsIs, NoneAsZero };

    // The key of a group row of CollectiveTransferCard::groupsOf.
    static QByteArray kept(const QSqlRecord &group);

    // The period and the filters ("AND ... " or empty) the list was made of.
    struct Listing
    {
        QDate from;
        QDate to;
        QString wastes;
        QString owners;
    };

    // The waste filter that finds the kept group's consignments among those
    // of the list's filter `listed` ("AND ... " or empty).
    static QString wasteFilter(const QByteArray &kept, Waste waste, const QString &listed);
    // The listing narrowed to the kept group where its key allows: the
    // period to the group's year, the wastes by wasteFilter and the owners
    // to the group's two holders, each an integer compared as the grouping
    // compares it (none read as 0). The narrowed listing holds every
    // consignment of the group, and may hold others.
    static Listing narrowed(const QByteArray &kept, Waste waste, const Listing &listed);

    // Fills `table` with the consignments of the narrowed listing (`fill`),
    // leaves in it those of the kept key alone and gives their group's row;
    // an empty record when the group is no longer there (logged) or a
    // statement failed.
    using Fill = std::function<void(const QString &table, const Listing &listing)>;
    static QSqlRecord group(const QByteArray &kept, Waste waste, const Listing &listed, const QString &table,
                            const Fill &fill);

    // A part of a list read in parts: the listing's consignments of the
    // wastes `wastes` (added to its waste filter), filled along the indexes
    // where `alongIndexes` (Consignments::fillWorkingTable).
    struct Part
    {
        QString wastes;
        bool alongIndexes = false;
    };
    // The parts that list the groups of the listing in card order, the first
    // card's consignments first: those of no waste, where the period has
    // some, and those of the lowest waste, each found along the waste's
    // index and filled along the indexes, so that the first group is listed
    // at once; then all the others, as the whole list was read (the whole
    // list in one part where a look-up fails). The card
    // order starts with the waste, no waste first (waste ids are positive),
    // and each group holds the consignments of one waste: the groups of the
    // parts one after the other are those of the whole list in its order.
    static QList<Part> firstGroupFirst(Waste waste, const Listing &listed);

    // The page entries of a collective card, typed: one per group of the
    // statement `groups` (the working table's groups in card order), the
    // working table filled with each part in turn (fillPart, with the part's
    // listing) and its groups listed. Each entry is captioned
    // "Dokument N: code" and keeps its group's key alone; its page is made
    // by `card` from the group found again (group, into `table`) when it is
    // shown, with the group's card number and vehicles as they print; an
    // empty page where the group is gone. The first card is made as soon as
    // it is listed where its page is waited for (EntryStart), from its group
    // row as listed: a part holds the whole of each of its groups, so the
    // row is the one found again, without a second fill. When groups
    // disagree on their card number, the user is told `numbering` once,
    // after the last group.
    using FillPart = std::function<void(const Listing &listing, bool alongIndexes)>;
    using TypedCard = std::function<Kestrion::ReportContent(const QSqlRecord &group, CardRecords &records,
                                                            const QString &number, const QString &vehicles)>;
    static PageEntries typedEntries(const QString &groups, const QList<Part> &parts, Waste waste,
                                    const Listing &listed, const FillPart &fillPart, const QString &table,
                                    const Fill &fill, const TypedCard &card, const QString &numbering);

private:
    // The grouping expression of the waste column.
    static QString wasteColumn(Waste waste);
    // Appends an entry keeping its group for each group of the statement;
    // numbersDiffer set where a group's consignments disagree on their
    // number. The list's first group row is in firstListed while its entry
    // is added, empty otherwise. False when the statement failed or the
    // list was cancelled.
    static bool listGroups(PageEntries &pages, const QString &groups, CardRecords &records, bool &numbersDiffer,
                           QSqlRecord &firstListed);
    // Tells the user `numbering` (the cards could not all be numbered).
    static void tellNumbering(const QString &numbering);
    // The lowest waste of the listing's consignments of a waste that pass
    // `wastes` (besides the listing's filters), found along the waste's
    // index; null where there is none, or where it is no integer. False
    // where a statement failed (logged).
    static bool lowestWaste(const Listing &listed, const QString &wastes, QVariant &waste);
    // Whether the listing holds a consignment that passes `wastes`; false
    // where a statement failed (logged).
    static bool holdsAny(const Listing &listed, const QString &wastes, bool &any);
};
