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

    // The statement of the statistic.
    QString recycledStatQuery(const QDate &from, const QDate &to, const FirstWastes &wastes) const;

protected:
    // The text of the statistic's centred h1.
    virtual QString heading() const = 0;
    // The condition on the marks "extrad" and "extraf" of a record.
    virtual QString marks() const = 0;

private:
    int typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const override;
    FirstWastes::Reads reads() const override;
    bool pageWithoutRows() const override;
};
