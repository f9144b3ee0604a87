#pragma once

#include "Document.h"

// Section 7 of the annual summary for the voivodeship marshal: the
// installations and devices that recovered or disposed of waste in a period,
// one row per installation, treated waste and process, beside the wastes
// that this treatment produced. Landfill and thermal processes are left out.
class Neutralization : public Document
{
public:
    QString name() const override;
    int orientation() const override;
    int editor() const override;
    PageList prepare(const Values &values) override;

    // The section heading with the period in it.
    static QString installationHeading(const QDate &from, const QDate &to);
    // Opens the table with its three head rows, repeated on every page.
    static QString installationTableHead();
    // One row of sixteen cells from the values in column order; each value
    // is escaped and written as Document::v writes it, a missing one empty.
    static QString installationRow(const QVariantList &values);
    // The statement of the installation rows in the period.
    static QString installationQuery(const QDate &from, const QDate &to);
    // The statement of the wastes that the treatment of each waste in each
    // installation produced in the period: one row per installation, treated
    // waste and produced waste, the produced wastes of a pair in the order
    // of their ids.
    static QString producedWastesQuery(const QDate &from, const QDate &to);
};
