#pragma once

#include "WasteSumsDocument.h"

// Section 4 of the annual summary for the voivodeship marshal: the wastes
// collected in a period, their masses summed per waste over the accepting
// records of the register; acceptance at a collection point counts when
// the user's setting "collect_alternative" says so.
class WasteCollect : public WasteSumsDocument
{
public:
    QString name() const override;
    FormGroups formGroups() const override;

    // The statement of the sums per waste, of the wastes given; with the
    // collection point too when asked.
    static QString collectedWasteQuery(const QDate &from, const QDate &to, bool collectionPoint,
                                       const FirstWastes &wastes);

private:
    int typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const override;
};
