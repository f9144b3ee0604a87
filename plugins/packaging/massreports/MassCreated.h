#pragma once

#include "MassReport.h"

// "Masa wytworzonych opakowań" (form OPAK - 1): per material group, the mass
// of single-use and of reusable packaging produced in the period, their sum,
// the mass not meeting the limits on lead, cadmium, mercury and hexavalent
// chromium, all in megagrams, and the highest content of those metals in
// mg/kg. MassInside is the same report over packaging brought from abroad.
class MassCreated : public MassReport
{
public:
    // The report, or its blank form.
    explicit MassCreated(const bool &blank);

    // The opening of the table and its two head rows.
    void massTableHead(PageContent &page) const;
    // The total row: the first four totals, then the grey cell under the content.
    static void massTotalRow(PageContent &page, const QVariantList &totals);
    // Appends the five row values of the materials for the period to out.
    void massSums(QList<Decimal> &out, const QList<int> &materials, const QDate &from, const QDate &to) const;

protected:
    // A report of this layout over the register's records of one operation.
    MassCreated(const Texts &texts, const int &operation, const bool &blank);

    void tableHead(PageContent &page) const override;
    int valueCount() const override;
    QList<Decimal> sums(const QList<int> &materials, const QDate &from, const QDate &to) const override;
    void totalRow(PageContent &page, const QVariantList &totals) const override;

private:
    // The packagingOperation_id of the records summed.
    int m_operation;
};
