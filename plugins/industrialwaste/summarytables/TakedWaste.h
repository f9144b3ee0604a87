#pragma once

#include "WasteSumsDocument.h"

// The communal wastes collected from property owners in a period, one row
// per waste: the masses in total and from households, their dry masses, and
// the numbers of households and of other entities served.
class TakedWaste : public WasteSumsDocument
{
public:
    QString name() const override;
    int orientation() const override;
    FormGroups formGroups() const override;

    // Begins the nine-column table and writes its three head rows, repeated
    // on every sheet.
    static void communalWasteTableHead(PageContent &page);
    // One row: number, code, kind, the four masses, households and other
    // entities; each value written as Document::valueText writes it.
    static void communalWasteRow(PageContent &page, const QVariant &number, const QVariant &code,
                                 const QVariant &kind, const QVariant &mass, const QVariant &dryMass,
                                 const QVariant &householdMass, const QVariant &householdDryMass,
                                 const QVariant &households, const QVariant &others);
    // The statement of the sums per waste, of the wastes given, in the order
    // of their ids; a waste's masses added up in the order of its records'
    // entry.
    static QString communalWasteQuery(const QDate &from, const QDate &to, const FirstWastes &wastes);

private:
    int typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const override;
};
