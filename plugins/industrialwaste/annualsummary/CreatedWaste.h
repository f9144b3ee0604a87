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

    // The section heading and the line of the period: a whole calendar year
    // by its number, any other period by its two dates.
    static QString header(const QDate &from, const QDate &to);

private:
    int page(const Values &values, const FirstWastes &wastes, QString &markup) const override;
};
