#pragma once

#include "EquipmentReport.h"

// "Osiągnięte poziomy zbierania, odzysku i recyklingu zużytego sprzętu": the
// collection places, then per equipment group the collection levels
// achieved in the period (section II) and the recovery and recycling levels
// (section III).
class State : public EquipmentReport
{
public:
    State();

    QString name() const override;
    // The period form.
    FormGroups formGroups() const override;
    PageEntries entries(const Values &values) override;

    // Opens a levels table: its heading row and four captions; collection
    // levels (section II), or with the flag recovery and recycling levels
    // (section III).
    static void levelsTableHead(PageContent &page, const bool &recovery);

private:
    // The table of one section: the rows of the statement, closed.
    static void levels(PageContent &page, const bool &recovery, const QString &statement);
};
