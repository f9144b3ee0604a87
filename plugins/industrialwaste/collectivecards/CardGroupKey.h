#pragma once

#include <QByteArray>
#include <QDate>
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

    // The page entries of a collective card: one per group of the statement
    // `groups` (the working table's groups in card order), captioned
    // "Dokument N: code", each keeping its group's key alone. Its page is
    // made by `card` from the group found again (group, into `table`) when
    // it is shown, with the group's card number and vehicles; an empty page
    // where the group is gone. When groups disagree on their card number,
    // the user is told `numbering` once, after the last group.
    using Card = std::function<QString(const QSqlRecord &group, CardRecords &records, const QString &number,
                                       const QString &vehicles)>;
    static PageEntries entries(const QString &groups, Waste waste, const Listing &listed, const QString &table,
                               const Fill &fill, const Card &card, const QString &numbering);

private:
    // The grouping expression of the waste column.
    static QString wasteColumn(Waste waste);
};
