#pragma once

#include "summarytables/WasteSumsDocument.h"

#include "Decimal.h"

#include <QList>
#include <QVariant>

// The storage balance of a period: per waste the mass taken into storage,
// the mass released from it, the stock before the period's first day and on
// its last day; a second table gives the same for every waste moved before
// the period's first day. An intake or a release is the exact sum of the
// masses stored, which the page does not print, rounded once; the stocks are
// made of those figures as they print: the stock before the earlier intake
// less the earlier release, the stock after the stock before plus the intake
// less the release, so that each follows on paper.
class Balance : public WasteSumsDocument
{
public:
    // The columns of both tables, in their order.
    enum Column { Number, Code, Kind, Intake, Release, StockBefore, StockAfter, ColumnCount };

    QString name() const override;
    FormGroups formGroups() const override;

    // The heading of the first table, with the period text "… do …".
    static void balanceHeading(PageContent &page, const QVariant &period);
    // Begins the first table with its head row.
    static void balanceTableHead(PageContent &page);
    // The heading of the second table, naming both dates of the period.
    static void previousPeriodsHeading(PageContent &page, const QDate &from, const QDate &to);
    // Begins the second table with its head row.
    static void previousPeriodsTableHead(PageContent &page);
    // One row of either table: number, code, kind and four ready mass texts
    // (the columns of Column).
    static void balanceRow(PageContent &page, const QVariant &number, const QVariant &code, const QVariant &kind,
                           const QVariant &intake, const QVariant &release, const QVariant &stockBefore,
                           const QVariant &stockAfter);

private:
    // A waste's figures: the intake and the release of the period and
    // before it (the exact sums of the masses stored, null where none), the
    // stocks before and after the period (as `stocks` makes them; none for
    // the movements of no waste) and whether the waste moved in the period
    // and before it.
    struct Sums
    {
        QVariant waste;
        QVariant periodIntake;
        QVariant periodRelease;
        QVariant earlierIntake;
        QVariant earlierRelease;
        bool inPeriod = false;
        bool before = false;
        Decimal stockBefore;
        Decimal stockAfter;
    };
    // The rows of one table: a row per waste that `moved`, with its intake
    // and release and its stocks; `count` goes up by one a row.
    static void rows(PageContent &page, const QList<Sums> &byWaste, bool Sums::*moved, QVariant Sums::*intake,
                        QVariant Sums::*release, int &count);
    // The stocks of a waste before the first day and on the last day: the
    // earlier intake less the earlier release as they print, a missing mass
    // counting as none; on the last day that stock plus the period's intake
    // less its release as they print, or, where the period does not follow
    // the first day (its last day lies before it), that day's exact stock
    // (`upToLast` intake less release) rounded once.
    static void stocks(Sums &sums, bool periodFollows, const Decimal &upToLastIntake, const Decimal &upToLastRelease);
    int typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const override;
    FirstWastes::Reads reads() const override;
    bool pageWithoutRows() const override;
};
