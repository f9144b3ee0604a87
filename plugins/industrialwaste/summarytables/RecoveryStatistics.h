#pragma once

#include "WasteSumsDocument.h"

// The wastes put through recovery in installations or devices in a period,
// by waste and process, over the recovery records and the storage records
// under R13 whose recycling and re-use marks meet the statistic's condition;
// one table closed by its "Razem:" row, printed also when it is empty.
class RecoveryStatistics : public WasteSumsDocument
{
public:
    FormGroups formGroups() const override;

    // The heading and the line of the period.
    QString recycledStatHeading(const QDate &from, const QDate &to) const;
    // The statement of the statistic.
    QString recycledStatQuery(const QDate &from, const QDate &to, const FirstWastes &wastes) const;

protected:
    // The h1 of the statistic.
    virtual QString heading() const = 0;
    // The condition on the marks "extrad" and "extraf" of a record.
    virtual QString marks() const = 0;

private:
    int page(const Values &values, const FirstWastes &wastes, QString &markup) const override;
    FirstWastes::Reads reads() const override;
    bool pageWithoutRows() const override;
};
