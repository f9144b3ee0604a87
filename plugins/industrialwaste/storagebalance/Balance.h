#pragma once

#include "summarytables/WasteSumsDocument.h"

#include <QHash>

// The storage balance of a period: per waste the mass taken into storage,
// the mass released from it and the stock on the first and on the last day
// of the period; a second table gives the same for every waste moved up to
// the period's first day.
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
    static QString rows(const QString &statement, const QHash<int, double> &stockBefore,
                        const QHash<int, double> &stockAfter, int &count);
    // The stock per waste on the first and on the last day, of a statement
    // of a row per waste: the intake and the release up to the first day,
    // then up to the last. A stock is intake less release, a missing mass
    // counting as none.
    static void stocks(const QString &statement, QHash<int, double> &before, QHash<int, double> &after);
    int page(const Values &values, const FirstWastes &wastes, QString &markup) const override;
    FirstWastes::Reads reads() const override;
    bool pageWithoutRows() const override;
};
