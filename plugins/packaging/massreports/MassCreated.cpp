/*
 * Fills the mass report for one packaging operation, by default packaging made. The overrides for
 * the head, sums and total row pass on to massTableHead(), massSums() and massTotalRow(). All of
 * them share one column order: single-use, reusable, both together, mass over the limits, highest
 * content.
 */
#include "MassCreated.h"

#include "PageContent.h"
#include "Paragraph.h"
#include "PrintedSum.h"
#include "TableCell.h"

// Operation 1 selects the records that the sums read; the other constructor takes the texts and
// the operation as arguments.
MassCreated::MassCreated(const bool &blank)
    : MassCreated({QStringLiteral("Masa wytworzonych opakowań"), QStringLiteral("wytworzonych opakowań"),
                   QStringLiteral("Producent opakowań (imię i nazwisko lub nazwa oraz adres zamieszkania "
                                  "lub siedziby):"),
                   QStringLiteral("OPAK - 1")},
                  1, blank)
{
}

MassCreated::MassCreated(const Texts &texts, const int &operation, const bool &blank)
    : MassReport(texts, blank)
    , m_operation(operation)
{
}

void MassCreated::tableHead(PageContent &page) const
{
    massTableHead(page);
}

int MassCreated::valueCount() const
{
    // Must equal the number of values massSums() appends and of the columns after the material.
    return 5;
}

QList<Decimal> MassCreated::sums(const QList<int> &materials, const QDate &from, const QDate &to) const
{
    QList<Decimal> values;
    massSums(values, materials, from, to);
    return values;
}

void MassCreated::totalRow(PageContent &page, const QVariantList &totals) const
{
    massTotalRow(page, totals);
}

void MassCreated::massTableHead(PageContent &page) const
{
    // The widths add up to the full line: 20 for the material, 3 * 10 for the masses and 2 * 25
    // for the limits make 100. The material cell spans both head rows, so the second row holds
    // only five cells.
    const TableCell mass = TableCell().width(10);
    const TableCell limit = TableCell().width(25);
    page.paragraph(Paragraph(), QString());
    page.paragraph(Paragraph(), QString());
    page.beginTable();
    page.beginRow(PageContent::HeadRow);
    page.cell(TableCell().width(20).rowSpan(2),
              QStringLiteral("Rodzaj materiału z jakiego zostało wykonane opakowanie"));
    page.cell(TableCell().colSpan(3), QStringLiteral("Masa ") + texts().subject);
    page.cell(TableCell().colSpan(2), QStringLiteral("Informacja o przestrzeganiu ograniczeń dotyczących maksymalnej "
                                                     "sumy zawartości ołowiu, kadmu, rtęci i chromu "
                                                     "sześciowartościowego w opakowaniu"));
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    page.cell(mass, QStringLiteral("Jednorazowych [Mg]"));
    page.cell(mass, QStringLiteral("Wielokrotnego użytku [Mg]"));
    page.cell(mass, QStringLiteral("Ogółem [Mg]"));
    page.cell(limit, QStringLiteral("Masa opakowań nie spełniających ograniczeń [Mg]"));
    page.cell(limit, QStringLiteral("Najwyższa rzeczywista wartość sumy zawartości [mg/kg]"));
    page.endRow();
}

void MassCreated::massTotalRow(PageContent &page, const QVariantList &totals)
{
    // Contents are not added up: the grey cell stands under them.
    page.beginRow();
    page.cell(TableCell(), QStringLiteral("RAZEM"));
    // Takes the first four totals; the fifth value is a maximum, and an empty cell fills its
    // column.
    valueCells(page, totals.mid(0, 4));
    page.cell(TableCell::label().alignText(TableCell::Align::Right), QString());
    page.endRow();
}

void MassCreated::massSums(QList<Decimal> &out, const QList<int> &materials, const QDate &from,
                           const QDate &to) const
{
    // The place %4 stays open in each part of the statement; the operation number is handed to
    // groupSums() with the finished text.
    const QString operation = QStringLiteral("packagingOperation_id=%4");
    // Each select fills one column and puts 0 in the others, and the outer SUM folds them into one
    // row: (120,0,0,0), (0,80,0,0), (0,0,15,0) and (0,0,0,90) give 120, 80, 15, 90. The names
    // shift on the way: the record's weightB ends up as the outer weightC, and its weightC, taken
    // as a maximum, as weightD.
    const QString statement =
            QStringLiteral("SELECT SUM(weightA) as weightA, SUM(weightB) as weightB, "
                           "SUM(weightC) as weightC, SUM(weightD) as weightD FROM ( "
                           "select sum(weightA) as weightA,0 as weightB,0 as weightC,0 as weightD ")
            + groupRecords(operation + QStringLiteral(" and packagingType_id=1"))
            + QStringLiteral(" union all select 0,sum(weightA),0,0 ")
            + groupRecords(operation + QStringLiteral(" and packagingType_id=2"))
            + QStringLiteral(" union all select 0,0,sum(weightB),0 ") + groupRecords(operation)
            + QStringLiteral(" union all select 0,0,0,max(weightC) ") + groupRecords(operation)
            + QStringLiteral(" )");
    const QList<Decimal> sums = groupSums(statement, materials, from, to, m_operation, 4);
    // The masses are kept in kilograms and printed in megagrams: each sum's
    // thousandth, exactly.
    const Decimal singleUse = sums.at(0).timesTenTo(-3);
    // For example, 1234 kg become 1.234 Mg.
    const Decimal reusable = sums.at(1).timesTenTo(-3);
    // Single-use, reusable, their sum as they print, not meeting the limits, highest content.
    PrintedSum total = PrintedSum::ofMasses();
    // Adding the values as printed keeps the total equal to the two figures beside it, while an
    // exact sum rounded afterwards could differ in the last digit.
    total.add(singleUse);
    total.add(reusable);
    // The order must match the head cells. The last value is a content in mg/kg and not a mass, so
    // it is not scaled.
    out << singleUse << reusable << total.value() << sums.at(2).timesTenTo(-3) << sums.at(3);
}
