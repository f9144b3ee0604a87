#pragma once

#include "Document.h"

#include <QHash>

// The storage balance of a period: per waste the mass taken into storage,
// the mass released from it and the stock on the first and on the last day
// of the period; a second table gives the same for every waste moved up to
// the period's first day.
class Balance : public Document
{
public:
    // The columns of both tables, in their order.
    enum Column { Number, Code, Kind, Intake, Release, StockBefore, StockAfter, ColumnCount };

    QString name() const override;
    int formGroups() const override;
    PageList prepare(const Values &values) override;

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
    // with its stock on the period's first and last day.
    static QString rows(const QString &statement, const QHash<int, double> &stockBefore,
                        const QHash<int, double> &stockAfter);
    // The stock per waste of a grouped statement of movements: intake minus
    // release, a missing mass counting as none.
    static QHash<int, double> stocks(const QString &statement);
};
