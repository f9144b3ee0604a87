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

    // The heading and the line of the period.
    static QString communalWasteHeading(const QDate &from, const QDate &to);
    // Opens the nine-column table with its three head rows, repeated on
    // every page.
    static QString communalWasteTableHead();
    // One row: number, code, kind, the four masses, households and other
    // entities; each value escaped and written as Document::valueText writes it.
    static QString communalWasteRow(const QVariant &number, const QVariant &code,
                                    const QVariant &kind, const QVariant &mass,
                                    const QVariant &dryMass, const QVariant &householdMass,
                                    const QVariant &householdDryMass, const QVariant &households,
                                    const QVariant &others);
    // The statement of the sums per waste, of the wastes given, in the order
    // of their ids; a waste's masses added up in the order of its records'
    // entry.
    static QString communalWasteQuery(const QDate &from, const QDate &to, const FirstWastes &wastes);

private:
    int page(const Values &values, const FirstWastes &wastes, QString &markup) const override;
};
