#pragma once

#include "summarytables/WasteSumsDocument.h"

#include "Decimal.h"

#include <QHash>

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
    int formGroups() const override;

    // The heading of the first table, with the period text "… do …".
    static QString balanceHeading(const QVariant &period);
    // Opens the first table with its head row.
    static QString balanceTableHead();
    // The heading of the second table, naming both dates of the period.
    static QString previousPeriodsHeading(const QDate &from, const QDate &to);
    // Opens the second table with its head row.
    static QString previousPeriodsTableHead();
    // One row of either table: number, code, kind and four ready mass texts
    // (the columns of Column).
    static QString balanceRow(const QVariant &number, const QVariant &code, const QVariant &kind,
                              const QVariant &intake, const QVariant &release,
                              const QVariant &stockBefore, const QVariant &stockAfter);

private:
    // The rows of one table: a row per waste of the grouped statement, each
    // with its stock on the period's first and last day; `count` goes up by
    // one a row.
    static QString rows(const QString &statement, const QHash<int, Decimal> &stockBefore,
                        const QHash<int, Decimal> &stockAfter, int &count);
    // The stock per waste before the first day and on the last day, of a
    // statement of a row per waste: the intake and the release before the
    // first day, in the period and up to the last day. A stock is intake
    // less release as they print, a missing mass counting as none; where
    // the period does not follow the first day (its last day lies before
    // it), the stock on the last day is that day's exact stock rounded once.
    static void stocks(const QString &statement, bool periodFollows, QHash<int, Decimal> &before,
                       QHash<int, Decimal> &after);
    int page(const Values &values, const FirstWastes &wastes, QString &markup) const override;
    FirstWastes::Reads reads() const override;
    bool pageWithoutRows() const override;
};
