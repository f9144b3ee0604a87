#pragma once

#include <QSqlRecord>
#include <QString>

#include <set>

// What the consignments of a collective card group share beyond its sum:
// the card number and the vehicles, gathered by the statement that groups
// them (CollectiveTransferCard::groupsOf) as columns of each group's row, so
// that no list of every consignment is held beside the groups.
//
// A group's consignments counted here are those whose waste, company,
// transporter, other holder and confirmation (NULL read as 0) and place
// (NULL read as 0) and direction are numbers and whose date has a year; a
// group of others has no number and no vehicles.
class CardGroups
{
public:
    // The columns to select beside a grouping of the table's consignments
    // by the waste expression `waste` and the rest of the card's key.
    static QString columns(const QString &waste);

    // The card number that all the group's consignments share, each's
    // "A/B" where A is given (else none); "" when they are none or disagree.
    static QString cardNumber(const QSqlRecord &group);
    // True when the group's consignments disagree on their card number
    // ("" counting as one).
    static bool numbersDiffer(const QSqlRecord &group);
    // The vehicles of the group's consignments (CollectiveTransferCard::addVehicles).
    static std::set<QString> vehicles(const QSqlRecord &group);
};
