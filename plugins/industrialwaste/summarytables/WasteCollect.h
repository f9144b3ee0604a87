#pragma once

#include "Document.h"

// Section 4 of the annual summary for the voivodeship marshal: the wastes
// collected in a period, their masses summed per waste over the accepting
// records of the register; acceptance at a collection point counts when
// the user's setting "collect_alternative" says so.
class WasteCollect : public Document
{
public:
    QString name() const override;
    int formGroups() const override;
    PageList prepare(const Values &values) override;

    // The section heading and the line of the period.
    static QString collectedWasteHeading(const QDate &from, const QDate &to);
    // The statement of the sums per waste; with the collection point too
    // when asked.
    static QString collectedWasteQuery(const QDate &from, const QDate &to, bool collectionPoint);
};
