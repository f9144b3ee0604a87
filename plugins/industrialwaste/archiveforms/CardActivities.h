#pragma once

class PageContent;
class QSqlRecord;
class QString;

// The activity row of the archive record cards (vehicles, equipment):
// production, collection, recovery and disposal, ticked from the company's
// flags, under the company's addresses; and the title row of their
// collection tables.
class CardActivities
{
public:
    // The row "Działalność w zakresie:" with the boxes "W", "Zb", "Od", "Un",
    // each ticked when the company's flag is set; all empty for an empty record.
    static void row(PageContent &page, const QSqlRecord &company);
    // The company's two address blocks, the holder's under holderTitle and
    // "Miejsce prowadzenia działalności", their cells of the padding, then
    // its activity row.
    static void holderBlocks(PageContent &page, const QSqlRecord &company, const QString &holderTitle,
                             int padding = 5);
    // The head row "Zbieranie", bold and centred across the columns of a
    // card's collection table.
    static void collectionTitleRow(PageContent &page, int columns);
};
