#pragma once

#include "Document.h"

// The activity row of the archive record cards (vehicles, equipment):
// production, collection, recovery and disposal, ticked from the company's
// flags; and the title row of their collection tables.
class CardActivities
{
public:
    // The row "Działalność w zakresie:" with the boxes "W", "Zb", "Od", "Un",
    // each ticked when the company's flag is set; all empty for an empty record.
    static QString row(const Document &card, const QSqlRecord &company);
    // The row "Zbieranie", bold and centred across the columns of a card's
    // collection table.
    static QString collectionTitleRow(int columns);
};
