#pragma once

#include "WasteSumsDocument.h"

// Section 5 of the annual summary for the voivodeship marshal: the wastes
// subjected to recovery in a period by waste and process, in installations
// (table A), outside them with the ordinal number of the process (table B),
// and handed to natural persons for their own needs (table C).
class WasteRecycled : public WasteSumsDocument
{
public:
    QString name() const override;
    FormGroups formGroups() const override;

    // The statement of one table, of the wastes given.
    static QString recycledWasteQuery(int type, int second, const QDate &from, const QDate &to,
                                      bool outside, const FirstWastes &wastes);

private:
    int typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const override;
    FirstWastes::Reads reads() const override;
};
