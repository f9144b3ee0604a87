#pragma once

#include "summarytables/WasteSumsDocument.h"

// Section 2 of the annual summary for the voivodeship marshal: the wastes
// produced in a period, one row per waste with its mass and dry mass, an
// optional sum row and the installations the report was restricted to.
class CreatedWaste : public WasteSumsDocument
{
public:
    QString name() const override;
    FormGroups formGroups() const override;

private:
    int typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const override;
};
