#pragma once

class PageContent;
class QSqlRecord;

// The activity row of the archive record cards (vehicles, equipment):
// production, collection, recovery and disposal, ticked from the company's
// flags; and the title row of their collection tables.
class CardActivities
{
public:
    // The row "Działalność w zakresie:" with the boxes "W", "Zb", "Od", "Un",
    // each ticked when the company's flag is set; all empty for an empty record.
    static void row(PageContent &page, const QSqlRecord &company);
    // The head row "Zbieranie", bold and centred across the columns of a
    // card's collection table.
    static void collectionTitleRow(PageContent &page, int columns);
};
