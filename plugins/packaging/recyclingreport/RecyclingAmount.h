#pragma once

#include "Document.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <array>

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
    // One page: "Dokument", or "Szablon" for the blank form.
    PageList prepare(const Values &values) override;
    // The report's start up to its second sheet: the head table, table
    // "1.1 Opakowania", the break and the head of "Tabela 2" without its
    // rows. Empty for the blank form. The rows of table 1.1 add up the
    // period's records, so it reads ten times as much of a register ten
    // times larger, though a tenth of what the whole report reads.
    QString headPage(const Values &values, int rows) override;

    // The head table: the marshal's box, the title with the period (dots for
    // a null date) and the addressees, then the due date.
    static QString recyclingReportHead(const QVariant &start, const QVariant &end);
    // The dotted lines for the preparer, the place and date, and the marshal.
    static QString recyclingSignatures();

    // The heading of section 1 and the head of "1.1 Opakowania"; the table stays open.
    static QString packagingSectionHead();
    // One row of table 1.1: the number, the name (a text, escaped) and a
    // cell per each of the twelve figures (masses, levels, "-"), as they are.
    static QString packagingRow(const QVariant &number, const QVariant &name, const QVariantList &figures);

    // The eight values of a row of the table by material for the packaging
    // group (the parent of its packaging products) in the period: the sums
    // of the recovery records, the whole recycling (4) and the whole
    // recovery (8). All empty texts when the group has no records.
    static void recaptureSums(std::array<QVariant, 8> &values, const QDate &from, const QDate &to,
                              const int &group);

    // The heading and the head of "Tabela 3 - Produkty"; the table stays open.
    static QString productRecoveryTableHead();
    // One row of the products table: the number, the name and the PKWiU
    // symbol (texts, escaped), the unit "szt." for a row with a number,
    // then a cell per each of the eleven figures of the masses and levels.
    static QString productRecoveryRow(const QVariant &number, const QVariant &name, const QVariant &pkwiu,
                                      const QVariantList &figures);

    // The caption and the head of an income table; the table stays open.
    static QString incomeTableHead(const QString &caption);
    // The row "RAZEM" with five values; it closes the table.
    static QString incomeTotalRow(const QVariantList &values);

private:
    // The period of the values: "dateFrom" to "dateTo", completed as dateYear does.
    static void period(const Values &values, QDate &from, QDate &to);
    // The report's start: the head table, table 1.1 with its rows, the
    // break and the head of "Tabela 2"; that table stays open.
    static QString packagingPart(const QDate &from, const QDate &to);
    static QString report(const QDate &from, const QDate &to);
    static QString blankForm();
    static QString packagingRows(const QDate &from, const QDate &to);
    static QString materialRows(const QDate &from, const QDate &to);
    static QString productRows(const QDate &from, const QDate &to);
    // Appends the income table of the products that the condition on "pp"
    // selects: one row per income record, as many as a year brings.
    static void appendIncomeTable(QString &markup, const QString &caption, const QString &products,
                                  const QDate &from, const QDate &to);

    bool m_blank;
};
