#include "WasteSumsDocument.h"

#include "documents/ParameterKeys.h"
#include "documents/RegisterPeriod.h"
#include "transfercards/Consignments.h"

#include "EntryStart.h"
#include "PageContent.h"
#include "PageEntries.h"

PageEntries WasteSumsDocument::entries(const Values &values)
{
    PageEntries pages;
    PageContent content;
    bool hasPage = false;
    const auto make = [&] {
        hasPage = typedPage(values, FirstWastes(), content) > 0 || pageWithoutRows();
        return hasPage ? content.body() : Kestrion::ReportContent();
    };
    // Where the first page is waited for, the page offers its start as it
    // is written, and then itself whole.
    if (offersStart() && EntryStart::wanted())
        EntryStart::offer(make);
    else
        make();
    if (hasPage)
        pages.append(QStringLiteral("Dokument"), content.body());
    return pages;
}

int WasteSumsDocument::page(const Values &values, const FirstWastes &wastes, QString &markup) const
{
    PageContent content;
    const int rows = typedPage(values, wastes, content);
    markup = content.body().contentMarkup();
    return rows;
}

QString WasteSumsDocument::headPage(const Values &values, int rows)
{
    // A head reads its first wastes' records of every day: where the period
    // holds a small share of the register, which the page reads along the
    // index of date, the page's own reading costs less, and a page that
    // offers its start shows its first sheet from that.
    const QDate from = values.value(ParameterKeys::DateFrom).toDate();
    const QDate to = values.value(ParameterKeys::DateTo).toDate();
    if (offersStart() && !Consignments::holdsMostOfTheRegister(from, to))
        return QString();
    // A page of its period alone costs what the period holds.
    FirstWastes::Reads read = reads();
    if (read.periodOnly) {
        read.from = from;
        read.to = to;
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

bool WasteSumsDocument::offersStart() const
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
