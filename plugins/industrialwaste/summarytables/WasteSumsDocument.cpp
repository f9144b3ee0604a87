#include "WasteSumsDocument.h"

#include "documents/ParameterKeys.h"
#include "documents/RegisterPeriod.h"

#include "EntryStart.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Sql.h"

#include <QSqlQuery>

namespace {

// Whether the period spans more than a third of the days from the
// register's first record to its last: two look-ups of the index of date.
bool spansMostOfTheRegister(const QDate &from, const QDate &to)
{
    QSqlQuery query;
    if (!from.isValid() || !to.isValid()
        || !Sql::exec(query, QStringLiteral("SELECT (SELECT min(originDate) FROM industrial_wastes), "
                                            "(SELECT max(originDate) FROM industrial_wastes)"))
        || !Sql::next(query))
        return false;
    const QDate first = QDate::fromString(query.value(0).toString().left(10), Qt::ISODate);
    const QDate last = QDate::fromString(query.value(1).toString().left(10), Qt::ISODate);
    if (!first.isValid() || !last.isValid())
        return false;
    const qint64 held = std::min(to, last).toJulianDay() - std::max(from, first).toJulianDay() + 1;
    return held * 3 > first.daysTo(last) + 1;
}

} // namespace

PageEntries WasteSumsDocument::entries(const Values &values)
{
    PageEntries pages;
    PageContent content;
    const auto make = [&] {
        return typedPage(values, FirstWastes(), content) > 0 || pageWithoutRows() ? content.takeBody()
                                                                                  : Kestrion::ReportContent();
    };
    // Where the first page is waited for, the page offers its start as it
    // is written, and then itself whole.
    Kestrion::ReportContent page = offersStart() && EntryStart::wanted() ? EntryStart::offer(make) : make();
    if (!page.isEmpty())
        pages.append(QStringLiteral("Dokument"), std::move(page));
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
    // A head reads its first wastes' records of every day: where the period
    // holds a small share of the register, which the page reads along the
    // index of date, the page's own reading costs less, and a page that
    // offers its start shows its first sheet from that.
    const QDate from = values.value(ParameterKeys::DateFrom).toDate();
    const QDate to = values.value(ParameterKeys::DateTo).toDate();
    if (offersStart() && !spansMostOfTheRegister(from, to))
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
