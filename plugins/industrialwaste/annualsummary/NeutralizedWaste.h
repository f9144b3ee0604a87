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

    // The section heading and the line of the period.
    static QString neutralizedWasteHeading(const QDate &from, const QDate &to);
    // The caption and the opening of table A with its two head rows.
    static QString neutralizedTableHeadA(const QString &caption);
    // The caption and the opening of table B with its two head rows.
    static QString neutralizedTableHeadB(const QString &caption);
    // The statement of one table: the managements of the type under any
    // process, or storage under the process, in the period, inside or
    // outside installations, with an entrepreneur or no owner named.
    static QString neutralizedWasteQuery(int type, int process, const QDate &from, const QDate &to,
                                         bool outside, const FirstWastes &wastes);

private:
    int page(const Values &values, const FirstWastes &wastes, QString &markup) const override;
    FirstWastes::Reads reads() const override;
};
