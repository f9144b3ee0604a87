#include "WasteSumsDocument.h"

#include "documents/ParameterKeys.h"
#include "documents/RegisterPeriod.h"

Document::PageList WasteSumsDocument::prepare(const Values &values)
{
    QString markup;
    if (page(values, FirstWastes(), markup) == 0 && !pageWithoutRows())
        return PageList();
    return {Page(QStringLiteral("Dokument"), markup)};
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
