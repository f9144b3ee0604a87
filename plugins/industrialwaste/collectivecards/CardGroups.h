#pragma once

#include <QHash>
#include <QSqlRecord>
#include <QString>

#include <set>

// The consignments of a collective card's working table gathered by card
// group in one pass over the table: for each group the distinct card numbers
// of its consignments and their vehicles.
//
// A group's consignments are the rows whose waste, company, transporter,
// other holder and confirmation (NULL read as 0), year of the date,
// direction and place (NULL read as 0) equal the group's values read as
// numbers (its year as text). A row whose key is no such number (a text, a
// NULL date) belongs to no group.
class CardGroups
{
public:
    // Reads the table; with nullWasteIsZero a NULL waste reads as 0 too,
    // else a row without a waste belongs to no group.
    CardGroups(const QString &table, bool nullWasteIsZero);

    // The card number (CollectiveTransferCard::numberText) that all the
    // group's consignments share; "" when they are none or disagree.
    QString cardNumber(const QSqlRecord &group) const;
    // True when the group's consignments disagree on their card number
    // ("" counting as one).
    bool numbersDiffer(const QSqlRecord &group) const;
    // The vehicles of the group's consignments (CollectiveTransferCard::addVehicles).
    std::set<QString> vehicles(const QSqlRecord &group) const;

private:
    struct Consignments
    {
        QString number;
        bool numbered = false;
        bool differ = false;
        std::set<QString> vehicles;
    };

    static QString groupKey(const QSqlRecord &group);

    QHash<QString, Consignments> m_groups;
};
