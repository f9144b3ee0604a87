#pragma once

#include "Decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>

// One row of a selection layout's query (read by SelectionRows): an entry of the source table with
// its waste's code and name and its holder's particulars (all null when the
// holder has no record). Numbers read from null or from text that is no
// number are 0; a date that is no valid "yyyy-MM-dd" text is invalid.
struct SelectionRow
{
    int wasteId = 0;
    // The layout's owner column; a null reads as 0.
    int ownerId = 0;
    // The date as stored, and read as a date.
    QVariant storedDate;
    QDate date;
    // The mass as stored (null when empty), and the decimal typed.
    QVariant storedWeight;
    Decimal weight;
    // 1 for a transfer; any other value the list's other kind.
    int operationType = 0;
    QVariant code;
    QVariant wasteName;
    QVariant ownerName;
    QVariant street;
    QVariant postalCode;
    QVariant city;
    QVariant ownerNumber;

    // "name street postalCode city", each as it prints.
    QString ownerAddress() const;
    // The address followed by " |nr BDO: " and the register number.
    QString ownerLine() const;
};
