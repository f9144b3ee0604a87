#pragma once

#include "summarytables/WasteSumsDocument.h"

// The stock of every stored waste on a day.
class Warehouse : public WasteSumsDocument
{
public:
    QString name() const override;
    FormGroups formGroups() const override;

    // The heading naming the day.
    static void stockHeading(PageContent &page, const QDate &day);
    // Begins the table with its head row, repeated on every page; its rows
    // are MethodMarkup::wasteWeightRow's.
    static void stockTableHead(PageContent &page);

private:
    int typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const override;
    FirstWastes::Reads reads() const override;
    bool pageWithoutRows() const override;
};
