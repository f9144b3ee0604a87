#pragma once

#include "Document.h"

#include "KestrionReportContent.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <array>

class PageContent;

// "Osiągnięta wielkość odzysku i recyklingu": the report form "Sprawozdanie
// OŚ-OP2" for the period "dateFrom" to "dateTo", landscape, or its blank form
// (the constructor's flag), which reads no database. Section 1 holds the
// packaging and the products placed on the market with the recovery and
// recycling of their waste, and the recovery of packaging waste by material
// in the table the product fee report prints too; section 2 the product-fee
// income of packaging and of products.
class RecyclingAmount : public Document
{
public:
    // The report, or its blank form.
    explicit RecyclingAmount(const bool &blank);

    // "Osiągnięta wielkość odzysku i recyklingu".
    QString name() const override;
    // Landscape.
    int orientation() const override;
    // The period form (PackagingForm::Dates); none for the blank form.
    FormGroups formGroups() const override;
    // One typed page: "Dokument", made when it is shown, or "Szablon" for
    // the blank form. The report offers its start once its first sheet is
    // written (the head table and table "1.1 Opakowania", ended by a break)
    // and the head of "Tabela 2" begins the next, before the rest is read.
    PageEntries entries(const Values &values) override;

    // The head table: the marshal's box, the title with the period (dots for
    // a null date) and the addressees, then the due date.
    static void recyclingReportHead(PageContent &page, const QVariant &start, const QVariant &end);
    // The dotted lines for the preparer, the place and date, and the marshal.
    static void recyclingSignatures(PageContent &page);

    // The heading of section 1 and the head of "1.1 Opakowania"; the table stays open.
    static void packagingSectionHead(PageContent &page);
    // One row of table 1.1: the number, the name and a cell per each of the
    // twelve figures (masses, levels, "-"), as they are.
    static void packagingRow(PageContent &page, const QVariant &number, const QVariant &name,
                             const QVariantList &figures);

    // The eight values of a row of the table by material for the packaging
    // group (the parent of its packaging products) in the period: the sums
    // of the recovery records, the whole recycling (4) and the whole
    // recovery (8). All empty texts when the group has no records.
    static void recaptureSums(std::array<QVariant, 8> &values, const QDate &from, const QDate &to,
                              const int &group);

    // The heading and the head of "Tabela 3 - Produkty"; the table stays open.
    static void productRecoveryTableHead(PageContent &page);
    // One row of the products table: the number, the name and the PKWiU
    // symbol, the unit "szt." for a row with a number, then a cell per each
    // of the eleven figures of the masses and levels.
    static void productRecoveryRow(PageContent &page, const QVariant &number, const QVariant &name,
                                   const QVariant &pkwiu, const QVariantList &figures);

    // The caption and the head of an income table; the table stays open.
    static void incomeTableHead(PageContent &page, const QString &caption);
    // The row "RAZEM" with five values; it ends the table.
    static void incomeTotalRow(PageContent &page, const QVariantList &values);

private:
    // The period of the values: "dateFrom" to "dateTo", completed as dateYear does.
    static void period(const Values &values, QDate &from, QDate &to);
    static Kestrion::ReportContent report(const QDate &from, const QDate &to);
    static Kestrion::ReportContent blankForm();
    static void packagingRows(PageContent &page, const QDate &from, const QDate &to);
    static void materialRows(PageContent &page, const QDate &from, const QDate &to);
    static void productRows(PageContent &page, const QDate &from, const QDate &to);
    // Writes the income table of the products that the condition on "pp"
    // selects: one row per income record, as many as a year brings.
    static void incomeTable(PageContent &page, const QString &caption, const QString &products, const QDate &from,
                            const QDate &to);

    bool m_blank;
};
