#include "WasteSumsDocument.h"

#include "documents/ParameterKeys.h"
#include "documents/RegisterPeriod.h"

#include "PageContent.h"
#include "PageEntries.h"

PageEntries WasteSumsDocument::entries(const Values &values)
{
    PageEntries pages;
    PageContent content;
    if (typedPage(values, FirstWastes(), content) > 0 || pageWithoutRows())
        pages.append(QStringLiteral("Dokument"), content.takeBody());
    return pages;
}

int WasteSumsDocument::page(const Values &values, const FirstWastes &wastes, QString &markup) const
{
    PageContent content;
    const int rows = typedPage(values, wastes, content);
    markup = content.takeBody().contentMarkup();
    return rows;
}

QString WasteSumsDocument::headPage(const Values &values, int rows)
{
    // A page of its period alone costs what the period holds.
    FirstWastes::Reads read = reads();
    if (read.periodOnly) {
        read.from = values.value(ParameterKeys::DateFrom).toDate();
        read.to = values.value(ParameterKeys::DateTo).toDate();
    }
    return FirstWastes::head(
            rows, [&](const FirstWastes &wastes, QString &markup) { return page(values, wastes, markup); }, read);
}

FirstWastes::Reads WasteSumsDocument::reads() const
{
    return FirstWastes::Reads();
}

bool WasteSumsDocument::pageWithoutRows() const
{
    return false;
}

QList<Document::DatedRows> WasteSumsDocument::pageSources(const Values &values) const
{
    // A page of the period's rows alone; not a stock (of every earlier
    // movement), nor a page printed without rows.
    if (!reads().periodOnly || pageWithoutRows())
        return {};
    return RegisterPeriod::rows(values);
}
