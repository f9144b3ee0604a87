#pragma once

#include "WasteProcessingReport.h"

// "Masa przyjętych oraz poddanych innym niż recykling procesom odzysku
// odpadów pochodzących ze zużytego sprzętu": per waste, the mass accepted for
// recovery other than recycling and the mass put to it in the period.
class OtherRecycling : public WasteProcessingReport
{
public:
    OtherRecycling();

    QString name() const override;
    // The period form.
    FormGroups formGroups() const override;
    PageEntries entries(const Values &values) override;

    // Opens the table of section II.
    static void wasteTableHead(PageContent &page);
};
