#pragma once

#include "Document.h"

// The activity row of the archive record cards: production, collection,
// recovery and disposal, ticked from the company's flags.
class CardActivities
{
public:
    // The row "Działalność w zakresie:" with the boxes "W", "Zb", "Od", "Un",
    // each ticked when the company's flag is set; all empty for an empty record.
    static QString row(const Document &card, const QSqlRecord &company);
};
