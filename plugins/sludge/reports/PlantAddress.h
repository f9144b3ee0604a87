#pragma once

#include <QSqlRecord>
#include <QString>

class PageContent;

// The address block of a sewage treatment plant, as the sludge documents
// print it: the fields of the plant's record under a title, each empty where
// the plant has none.
class PlantAddress
{
public:
    // The block of the plant's record (an empty record gives empty fields),
    // written into a typed page.
    static void block(PageContent &page, const QString &title, const QSqlRecord &plant);
};
