/*
 * Builds the single page of a mass report, either from the database or as a blank form. Both paths
 * run in the same order: the header table, the head from tableHead, which leaves the mass table
 * open, one massRow per material group, totalRow, and only then the end of the table. A filled
 * report gets each group's values from sums, which a report can base on groupRecords and
 * groupSums, and adds up its totals from those values instead of running another query. The
 * subclass decides the number of values per row through valueCount.
 */
#include "MassReport.h"

#include "PageContent.h"
#include "PageEntries.h"
#include "Paragraph.h"
#include "PrintedSum.h"
#include "Sql.h"
#include "TableCell.h"
#include "documents/PackagingForm.h"
#include "documents/ReportCells.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

QVariantList nulls(int count)
{
    return QVariantList(count, QVariant());
}

} // namespace

MassReport::MassReport(const Texts &texts, const bool &blank)
    : m_texts(texts)
    , m_blank(blank)
{
}

// A part repeats ids of the main group above it: 90 counts under "Metale - ogółem" and again under
// "W tym: Aluminium". The parts need not add up to their group, as 110, 140 and 150 have no row of
// their own. An id in no group, such as 999, is left out of the report altogether.
const QList<MassReport::MaterialGroup> &MassReport::materialGroups()
{
    static const QList<MaterialGroup> groups{
        {QStringLiteral("Papier i tektura"), true, {10}},
        {QStringLiteral("Tworzywa sztuczne"), true, {20, 30, 40, 50, 60, 70}},
        {QStringLiteral("Szkło"), true, {130}},
        {QStringLiteral("Metale - ogółem"), true, {90, 100, 110}},
        {QStringLiteral("W tym: Aluminium"), false, {90}},
        {QStringLiteral("Stal"), false, {100}},
        {QStringLiteral("Inne - ogółem"), true, {80, 120, 140, 150}},
        {QStringLiteral("W tym: Drewno"), false, {80}},
        {QStringLiteral("Wielomateriałowe"), false, {120}},
    };
    return groups;
}

QString MassReport::name() const
{
    return m_texts.name;
}

int MassReport::orientation() const
{
    return 1;
}

Document::FormGroups MassReport::formGroups() const
{
    return m_blank ? FormGroups() : PackagingForm::Dates;
}

PageEntries MassReport::entries(const Values &values)
{
    PageEntries pages;
    pages.append(QStringLiteral("Dokument"),
                 m_blank ? blankForm()
                         : filledReport(values.value(QStringLiteral("dateFrom")).toDate(),
                                        values.value(QStringLiteral("dateTo")).toDate()));
    return pages;
}

Kestrion::ReportContent MassReport::blankForm() const
{
    PageContent page;
    // Null dates and fields are enough here, because the blank header prints dots for the period
    // and empty company cells.
    massHeader(page, true, QDate(), QDate(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
               QVariant(), QVariant());
    tableHead(page);
    for (const MaterialGroup &group : materialGroups())
        massRow(page, group.leftAligned, group.label, nulls(valueCount()));
    totalRow(page, nulls(valueCount()));
    page.endTable();
    return page.takeBody();
}

Kestrion::ReportContent MassReport::filledReport(QDate from, QDate to) const
{
    // Adjusts both dates in place before anything reads them, so the header and the sums use the
    // same period. Missing dates are filled in and reversed ones swapped.
    dateYear(from, to);
    const QSqlRecord company = Document::company();
    const auto field = [&company](const char *name) { return company.value(QLatin1String(name)); };
    PageContent page;
    massHeader(page, false, from, to, field("baseName"), field("baseStreet"), field("baseLocaleNumberA"),
               field("baseLocaleNumberB"), field("baseCode"), field("baseCity"), field("basePhone"),
               field("baseRegon"));
    tableHead(page);

    // The totals of the masses as their rows print them.
    QList<PrintedSum> totals(valueCount(), PrintedSum::ofMasses());
    for (const MaterialGroup &group : materialGroups()) {
        const QList<Decimal> values = sums(group.materials, from, to);
        QVariantList cells;
        for (int i = 0; i < valueCount(); ++i) {
            // A list shorter than valueCount() gives a default Decimal here instead of an access
            // past its end.
            const Decimal value = values.value(i);
            cells.append(value.variant());
            // The main groups hold every material once.
            if (group.leftAligned)
                totals[i].add(value);
        }
        massRow(page, group.leftAligned, group.label, cells);
    }
    QVariantList totalCells;
    // The totals have one entry per row value, also for a column that the report's total row does
    // not print as a number.
    for (const PrintedSum &total : std::as_const(totals))
        totalCells.append(total.value().variant());
    totalRow(page, totalCells);
    page.endTable();
    return page.takeBody();
}

void MassReport::massHeader(PageContent &page, const bool &blank, const QDate &from, const QDate &to,
                            const QVariant &name, const QVariant &street, const QVariant &numberA,
                            const QVariant &numberB, const QVariant &postcode, const QVariant &city,
                            const QVariant &phone, const QVariant &regon) const
{
    const QString report = QStringLiteral("Sprawozdanie o masie ") + m_texts.subject;
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center),
                   blank ? report : filledIn(QStringLiteral("%1 za okres od %2 do %3"), report, from, to));
    // Begins with a space because the cell's text before it ends in "od"; the title has its own
    // pattern with both words in it.
    const QString period = blank ? QStringLiteral(" .......... do ..........")
                                 : filledIn(QStringLiteral(" %1 do %2"), from, to);
    // The period and the addressee run down both rows of the company.
    const TableCell side = TableCell().align(TableCell::Align::Left).rowSpan(2).width(25);
    page.beginTable();
    // The company cell spans two columns and the side cells two rows, so the second row needs only
    // the REGON and phone cells to fill the grid.
    page.beginRow();
    ReportCells::companyCell(page, m_texts.party, name, street, numberA, numberB, postcode, city);
    page.beginCell(side);
    page.cellParagraph(TableCell().spacingBelow(10), report + QStringLiteral(" za okres od") + period);
    page.cellParagraph(TableCell().fontSize(10).boldText().alignText(TableCell::Align::Center), m_texts.formCode);
    page.endCell();
    page.captionedCell(side, QStringLiteral("Adresat:"), QStringLiteral("Marszałek Województwa"));
    page.endRow();
    page.beginRow();
    ReportCells::regonCell(page, regon);
    ReportCells::phoneCell(page, phone);
    page.endRow();
    page.endTable();
}

void MassReport::massRow(PageContent &page, const bool &leftAligned, const QVariant &label,
                         const QVariantList &values)
{
    const TableCell labelCell = leftAligned ? TableCell() : TableCell().alignText(TableCell::Align::Right);
    page.beginRow();
    page.valueCell(labelCell, label);
    valueCells(page, values);
    page.endRow();
}

void MassReport::valueCells(PageContent &page, const QVariantList &values)
{
    const TableCell cell = TableCell().alignText(TableCell::Align::Right);
    for (const QVariant &value : values)
        page.cell(cell, quantityText(value, true));
}

QString MassReport::groupRecords(const QString &condition)
{
    // Leaves the three markers in place for groupSums to fill. A statement may contain this text
    // several times, and each copy then gets the same materials and period.
    return QStringLiteral("from packagings where ") + condition
            + QStringLiteral(" and packagingMaterial_id in (%1) and `date` between date('%2') and date('%3')");
}

QList<Decimal> MassReport::groupSums(const QString &statement, const QList<int> &materials, const QDate &from,
                                    const QDate &to, const QVariant &extra, int columns)
{
    QSqlQuery query;
    // The row is fetched only if the statement ran. When either step fails, found is false and the
    // loop below returns zeros without touching the query, so a failed statement prints like a
    // period without records.
    const bool found = Sql::exec(query, filledIn(statement, Sql::idList(materials), from.toString(Qt::ISODate),
                                                 to.toString(Qt::ISODate), extra))
            && Sql::next(query);
    QList<Decimal> values;
    for (int column = 0; column < columns; ++column)
        values.append(found ? Decimal::fromVariant(query.value(column)) : Decimal());
    return values;
}
