#pragma once

#include <QString>
#include <QVariant>

// Table pieces of the annual summary sections that the module's other
// summary tables print too.
class SummaryMarkup
{
public:
    // Opens the table of masses by waste code with its two head rows: number,
    // code, kind, then mass and dry mass under "Masa odpadów [Mg]". The table
    // stays open for the rows.
    static QString massDryMassTableHead();
    // One row of that table: number, code, kind, mass and dry mass, each
    // escaped and written as Document::v writes it.
    static QString wasteMassRow(const QVariant &number, const QVariant &code, const QVariant &kind,
                                const QVariant &mass, const QVariant &dryMass);
};
