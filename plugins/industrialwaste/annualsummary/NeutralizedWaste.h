#pragma once

#include "summarytables/WasteSumsDocument.h"

// Section 6 of the annual summary for the voivodeship marshal: the wastes
// disposed of in a period by waste and disposal process, table A for the
// processes in installations or devices, table B for those outside them.
class NeutralizedWaste : public WasteSumsDocument
{
public:
    QString name() const override;
    FormGroups formGroups() const override;

    // The statement of one table: the managements of the type under any
    // process, or storage under the process, in the period, inside or
    // outside installations, with an entrepreneur or no owner named.
    static QString neutralizedWasteQuery(int type, int process, const QDate &from, const QDate &to,
                                         bool outside, const FirstWastes &wastes);

private:
    int typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const override;
    FirstWastes::Reads reads() const override;
};
