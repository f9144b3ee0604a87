#pragma once

#include "Document.h"

// Section 2 of the annual summary for the voivodeship marshal: the wastes
// produced in a period, one row per waste with its mass and dry mass, an
// optional sum row and the installations the report was restricted to.
class CreatedWaste : public Document
{
public:
    QString name() const override;
    int formGroups() const override;
    PageList prepare(const Values &values) override;

    // The section heading and the line of the period: a whole calendar year
    // by its number, any other period by its two dates.
    static QString header(const QDate &from, const QDate &to);
};
