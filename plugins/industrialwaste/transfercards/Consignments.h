#pragma once

#include "Document.h"

#include <QDate>
#include <QString>

class QSqlQuery;

// The consignments that the transfer cards print: the period settled from
// the form's dates and its period choice, the SQL filters of the wastes and
// owners picked in its lists, and the read-back of the cards' working table.
class Consignments
{
public:
    // The dates "dateFrom" and "dateTo" completed by the chosen period. The
    // choices are tested in the order "dsel1", "dsel3", "dsel4", "dsel2",
    // "dsel5", each on what the one before left; without one the dates stay
    // as entered (an open or reversed period then finds nothing).
    static void period(const Document::Values &values, QDate &from, QDate &to);
    // "AND waste_id IN(4,17) " for the wastes picked; "" for none.
    static QString wasteFilter(const Document::Values &values);
    // "AND ( x.ownerA_id IN(9) OR x.ownerB_id IN(9) ) " for the owners
    // picked, transporters or other parties alike; "" for none.
    static QString ownerFilter(const Document::Values &values);
    // "AND <column> IN(1,2) " for the ids of the list parameter `key`; ""
    // for none, a missing key or a value that is no id list.
    static QString idFilter(const Document::Values &values, const QString &key, const char *column);

    // Runs the read-back of t__complex_take_waste_card in card order: by
    // waste, other party, date and direction (a transfer before a receipt
    // of the same day); false when it fails.
    static bool readBack(QSqlQuery &rows);

private:
    static QString idList(const Document::Values &values, const QString &key);
};
