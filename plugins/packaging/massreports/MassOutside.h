#pragma once

#include "MassReport.h"

// "Masa opakowań wywiezionych za granicę" (form OPAK - 3): per material
// group, the mass of single-use and of reusable packaging exported in the
// period, as packaging or as packaging of products (operations 3 and 4), and
// their sum, in megagrams.
class MassOutside : public MassReport
{
public:
    // The report, or its blank form.
    explicit MassOutside(const bool &blank);

    // The opening of the table and its two head rows.
    static void exportMassTableHead(PageContent &page);
    // The total row of the three totals.
    static void exportMassTotalRow(PageContent &page, const QVariantList &totals);
    // Appends the three row values of the materials for the period to out.
    static void exportMassSums(QList<Decimal> &out, const QList<int> &materials, const QDate &from,
                               const QDate &to);

protected:
    void tableHead(PageContent &page) const override;
    int valueCount() const override;
    QList<Decimal> sums(const QList<int> &materials, const QDate &from, const QDate &to) const override;
    void totalRow(PageContent &page, const QVariantList &totals) const override;
};
