/*
 * Fills in the export report for the frame in MassReport, which calls the overrides while it
 * builds a page. The overrides for the head, the sums and the total row pass their arguments to
 * static methods that hold no state, so these parts also work without a report object. Head, sums
 * and total row must agree on three values per row.
 */
#include "MassOutside.h"

#include "PageContent.h"
#include "Paragraph.h"
#include "PrintedSum.h"
#include "TableCell.h"

MassOutside::MassOutside(const bool &blank)
    : MassReport({QStringLiteral("Masa opakowań wywiezionych za granicę"),
                  QStringLiteral("wywiezionych za granicę opakowań"),
                  QStringLiteral("Eksporter opakowań lub eksporter produktów w opakowaniach (imię i nazwisko "
                                 "lub nazwa oraz adres zamieszkania lub siedziby):"),
                  QStringLiteral("OPAK - 3")},
                 blank)
{
}

void MassOutside::tableHead(PageContent &page) const
{
    exportMassTableHead(page);
}

int MassOutside::valueCount() const
{
    // Has to match what exportMassSums appends: the frame sizes its totals and its blank rows by
    // this number.
    return 3;
}

QList<Decimal> MassOutside::sums(const QList<int> &materials, const QDate &from, const QDate &to) const
{
    QList<Decimal> values;
    exportMassSums(values, materials, from, to);
    return values;
}

void MassOutside::totalRow(PageContent &page, const QVariantList &totals) const
{
    exportMassTotalRow(page, totals);
}

void MassOutside::exportMassTableHead(PageContent &page)
{
    const TableCell mass = TableCell().width(20);
    page.paragraph(Paragraph(), QString());
    page.paragraph(Paragraph(), QString());
    // Stays open on return, since the frame writes the material rows and the total row into it and
    // then ends it.
    page.beginTable();
    page.beginRow(PageContent::HeadRow);
    page.cell(TableCell().width(40).rowSpan(2),
              QStringLiteral("Rodzaj materiału z jakiego zostało wykonane opakowanie"));
    page.cell(TableCell().colSpan(3), QStringLiteral("Masa wywiezionych za granicę opakowań"));
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    page.cell(mass, QStringLiteral("Jednorazowych [Mg]"));
    page.cell(mass, QStringLiteral("Wielokrotnego użytku [Mg]"));
    page.cell(mass, QStringLiteral("Ogółem [Mg]"));
    page.endRow();
}

void MassOutside::exportMassTotalRow(PageContent &page, const QVariantList &totals)
{
    massRow(page, true, QStringLiteral("RAZEM"), totals);
}

void MassOutside::exportMassSums(QList<Decimal> &out, const QList<int> &materials, const QDate &from,
                                 const QDate &to)
{
    // Exported as packaging or as packaging of products.
    const QString operations = QStringLiteral("packagingOperation_id IN (3,4)");
    // Each half sums one kind and puts 0 in the other's column, so a kind without records comes
    // out as 0 instead of NULL. Records of neither kind fall out of both halves, and of the total
    // with them.
    const QString statement = QStringLiteral("SELECT SUM(weightA) as weightA, SUM(weightB) as weightB "
                                             "FROM ( select sum(weightA) as weightA,0 as weightB ")
            + groupRecords(operations + QStringLiteral(" and packagingType_id=1"))
            + QStringLiteral(" union all select 0,sum(weightA) ")
            + groupRecords(operations + QStringLiteral(" and packagingType_id=2")) + QStringLiteral(" )");
    const QList<Decimal> sums = groupSums(statement, materials, from, to, QVariant(), 2);
    // Kept in kilograms, printed in megagrams: each sum's thousandth, exactly.
    const Decimal singleUse = sums.at(0).timesTenTo(-3);
    const Decimal reusable = sums.at(1).timesTenTo(-3);
    // Single-use, reusable and their sum as they print.
    PrintedSum total = PrintedSum::ofMasses();
    // Adds the masses as printed: 0.6 kg of each kind prints as 0,001 and 0,001, so the total is
    // 0,002, where the plain sum of 0.0012 would print 0,001.
    total.add(singleUse);
    total.add(reusable);
    out << singleUse << reusable << total.value();
}
