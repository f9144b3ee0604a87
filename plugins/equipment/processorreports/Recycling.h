#pragma once

#include "WasteProcessingReport.h"

// "Masa przyjętych oraz poddanych recyklingowi odpadów pochodzących ze
// zużytego sprzętu": the recycler's report, per waste the mass accepted for
// recycling and the mass recycled in the period.
class Recycling : public WasteProcessingReport
{
public:
    Recycling();

    QString name() const override;
    // The period form.
    FormGroups formGroups() const override;
    PageEntries entries(const Values &values) override;

    // Opens the table of section II.
    static void recyclingWasteTableHead(PageContent &page);
};
