#pragma once

#include "Decimal.h"
#include "Document.h"

#include "KestrionReportContent.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class PageContent;

// The frame the three reports on the mass of packaging share: the header
// addressed to the voivodeship marshal with the company (the users row with
// the largest id) and the period, then one table of the nine material groups
// and the total row "RAZEM", on one landscape page "Dokument". A report adds
// its table head, the sums of one group and its total row; the blank form
// (the flag of the constructor) prints the same paper with every value empty
// and reads no database. Its page is typed content (PageContent).
class MassReport : public Document
{
public:
    // What sets one report's header apart.
    struct Texts
    {
        // The title in the template tree.
        QString name;
        // What the report weighs, as the title says it: "wytworzonych opakowań".
        QString subject;
        // The label of the company's cell.
        QString party;
        // The symbol of the statutory form: "OPAK - 1".
        QString formCode;
    };

    // One row of the table: a main group (label on the left, counted in
    // "RAZEM") or a part of the main group above it (label on the right).
    struct MaterialGroup
    {
        QString label;
        bool leftAligned;
        // Ids of packaging_materials.
        QList<int> materials;
    };

    // The nine groups in print order; the main groups cover every material once.
    static const QList<MaterialGroup> &materialGroups();

    // The title in the template tree.
    QString name() const override;
    // Landscape.
    int orientation() const override;
    // The period form (PackagingForm::Dates); none for the blank form.
    FormGroups formGroups() const override;
    // The one page "Dokument" for the period "dateFrom" to "dateTo".
    PageEntries entries(const Values &values) override;

    // The header table: title, company, period with the form's symbol,
    // addressee, REGON and phone. The blank form prints dots for the period.
    // The house and flat numbers are joined by one slash.
    void massHeader(PageContent &page, const bool &blank, const QDate &from, const QDate &to, const QVariant &name,
                    const QVariant &street, const QVariant &numberA, const QVariant &numberB,
                    const QVariant &postcode, const QVariant &city, const QVariant &phone,
                    const QVariant &regon) const;
    // One material row: the label, then one right-aligned cell per value
    // (numbers with the user's decimals, nothing for null).
    static void massRow(PageContent &page, const bool &leftAligned, const QVariant &label,
                        const QVariantList &values);
    // The right-aligned value cells of a row.
    static void valueCells(PageContent &page, const QVariantList &values);
    // The records a sums statement adds up for one group: "from packagings
    // where " the condition, then the group's materials ("%1") and the
    // period ("%2" to "%3", both days included).
    static QString groupRecords(const QString &condition);
    // Runs a sums statement of one group, its markers filled with the
    // materials, the period and the extra value ("%4"), and returns the
    // first columns of its row as numbers (0 for NULL); all zeros when the
    // statement yields no row.
    static QList<Decimal> groupSums(const QString &statement, const QList<int> &materials,
                                   const QDate &from, const QDate &to, const QVariant &extra,
                                   int columns);

protected:
    MassReport(const Texts &texts, const bool &blank);

    // The opening of the mass table and its head.
    virtual void tableHead(PageContent &page) const = 0;
    // How many values a row has.
    virtual int valueCount() const = 0;
    // The row values of the group's materials for the period, in row order.
    virtual QList<Decimal> sums(const QList<int> &materials, const QDate &from, const QDate &to) const = 0;
    // The total row for the sums of the main groups, one per row value.
    virtual void totalRow(PageContent &page, const QVariantList &totals) const = 0;

    // The texts of this report.
    const Texts &texts() const { return m_texts; }

private:
    Kestrion::ReportContent filledReport(QDate from, QDate to) const;
    Kestrion::ReportContent blankForm() const;

    Texts m_texts;
    bool m_blank;
};
