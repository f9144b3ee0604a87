/*
 * Builds the headings, table heads and rows of the summary tables as lists of cells, each a look
 * paired with its value, and writes them to a typed page. The unnamed namespace holds the looks
 * and cell lists; the public methods pass them on to the page, rows and heads through
 * CellRow::write. A table head method begins its table, the row methods then add to it, and ending
 * the table is left to the caller. The cells of a row stand in the order of the Column
 * enumeration, so a change to one has to be made in the other.
 */
#include "SummaryMarkup.h"

#include "CellRow.h"
#include "Document.h"
#include "PageContent.h"
#include "Paragraph.h"
#include "TableCell.h"

namespace {

using Align = TableCell::Align;
using Cells = SummaryMarkup::Cells;

// The cell of a waste row's value: in a paragraph of the alignment (none for the kind).
TableCell valueLook(Align align)
{
    return TableCell().alignText(align);
}

// The six cells of a waste-and-process row.
Cells wasteMethodCells(const QVariant &number, const QVariant &code, const QVariant &name, const QVariant &mass,
                       const QVariant &dryMass, const QVariant &process)
{
    return {{valueLook(Align::Center), number}, {valueLook(Align::Center), code}, {TableCell(), name},
            {valueLook(Align::Right), mass},    {valueLook(Align::Right), dryMass}, {valueLook(Align::Center), process}};
}

// The first five columns of the enumeration. The masses are right-aligned so that their digits
// line up, the number and code centred.
Cells wasteMassCells(const QVariant &number, const QVariant &code, const QVariant &kind, const QVariant &mass,
                     const QVariant &dryMass)
{
    return {{valueLook(Align::Center), number}, {valueLook(Align::Center), code}, {TableCell(), kind},
            {valueLook(Align::Right), mass}, {valueLook(Align::Right), dryMass}};
}

// The label spans the columns before Mass, which is 3 in the enumeration: number, code and kind.
// With one grey column the row fills 3 + 1 + 1 + 1 = 6 columns, with two it fills 7. A column
// added before Mass widens the label by itself; one added after it has to be counted in
// greyColumns.
Cells sumCells(const QVariant &mass, const QVariant &dryMass, int greyColumns)
{
    return {{TableCell().colSpan(SummaryMarkup::Mass).boldText(), QStringLiteral("SUMA")},
            {valueLook(Align::Right), mass},
            {valueLook(Align::Right), dryMass},
            {greyColumns > 1 ? TableCell::label().colSpan(greyColumns) : TableCell::label(), QString()}};
}

// The period line's look and text.
Paragraph periodLook()
{
    return Paragraph().spacingAbove(15).spacingBelow(15).align(Paragraph::Align::Right);
}

// A period for which onlyYear gives a year prints that year alone, taken from the first date: 1
// January to 31 December 2024 reads "Informacja za rok: 2024". When it gives 0, both dates are
// printed.
QString periodText(const QDate &from, const QDate &to)
{
    return Document::onlyYear(from, to) != 0
            ? Document::filledIn(QStringLiteral("Informacja za rok: %1"), from.year())
            : Document::filledIn(QStringLiteral("Informacja za okres: od %1 do %2"), from, to);
}

// The two head rows of the table of masses by waste code.
std::pair<Cells, Cells> massDryMassHead(const QString &massCaption)
{
    // The first three cells reach down over both rows, so the second row holds just the two cells
    // under the mass caption. The widths add up to 7 + 13 + 50 + 15 + 15 = 100; the caption cell
    // has none of its own, as it covers the two cells of 15.
    return {{{TableCell::label().width(7).rowSpan(2).alignText(Align::Center), QStringLiteral("Lp.")},
             {TableCell::label().width(13).rowSpan(2).alignText(Align::Center), QStringLiteral("Kod odpadów")},
             {TableCell::label().width(50).rowSpan(2), QStringLiteral("Rodzaj odpadów")},
             {TableCell::label().colSpan(2), massCaption}},
            {{TableCell::label().width(15), QStringLiteral("masa odpadów")},
             {TableCell::label().width(15), QStringLiteral("sucha masa odpadów")}}};
}

// The two head rows of a table by waste code, the kind the given percent wide.
std::pair<Cells, Cells> wasteHead(int kindWidth)
{
    return {{{TableCell::label().rowSpan(2).width(10).alignText(Align::Center), QStringLiteral("Lp.")},
             {TableCell::label().rowSpan(2).width(14).alignText(Align::Center), QStringLiteral("Kod odpadów")},
             {TableCell::label().rowSpan(2).width(kindWidth), QStringLiteral("Rodzaj odpadów")},
             {TableCell::label().colSpan(2), QStringLiteral("Masa odpadów [Mg]")}},
            {{TableCell::label().width(15), QStringLiteral("masa odpadów")},
             {TableCell::label().width(15), QStringLiteral("sucha masa odpadów")}}};
}

// The head of a table of processes: its caption's look.
Paragraph processCaption()
{
    return Paragraph().heading(2);
}

Paragraph processCaption7()
{
    return Paragraph().heading(2).spacingAbove(20);
}

// One cell over both head rows, so the second row needs no cell for this column.
Cells processCell(const QString &process)
{
    return {{TableCell::label().rowSpan(2).width(10), process}};
}

// The label takes one row and its two columns are named in the second, so both lists are needed,
// one for each head row. The two widths of 5 together equal the 10 of the single process column.
std::pair<Cells, Cells> processCells7(const QString &process, const QString &code)
{
    return {{{TableCell::label().colSpan(2), process}},
            {{TableCell::label().width(5), code}, {TableCell::label().width(5), QStringLiteral("Lp")}}};
}

} // namespace

void SummaryMarkup::sectionHeading(PageContent &page, const QString &title, const QDate &from, const QDate &to)
{
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center), title);
    page.paragraph(periodLook(), periodText(from, to));
}

void SummaryMarkup::massDryMassTableHead(PageContent &page, const QString &massCaption)
{
    const auto head = massDryMassHead(massCaption);
    page.beginTable();
    CellRow::write(page, head.first, PageContent::HeadRow);
    CellRow::write(page, head.second, PageContent::HeadRow);
}

void SummaryMarkup::wasteMassRow(PageContent &page, const QVariant &number, const QVariant &code,
                                 const QVariant &kind, const QVariant &mass, const QVariant &dryMass)
{
    CellRow::write(page, wasteMassCells(number, code, kind, mass, dryMass));
}

void SummaryMarkup::wasteMethodRow(PageContent &page, const QVariant &number, const QVariant &code,
                                   const QVariant &name, const QVariant &mass, const QVariant &dryMass,
                                   const QVariant &process)
{
    CellRow::write(page, wasteMethodCells(number, code, name, mass, dryMass, process));
}

void SummaryMarkup::wasteMethodRow7(PageContent &page, const QVariant &number, const QVariant &code,
                                    const QVariant &name, const QVariant &mass, const QVariant &dryMass,
                                    const QVariant &process, const QVariant &count)
{
    // The count is appended after the process, so the first six cells look the same as in the
    // six-column row.
    CellRow::write(page, wasteMethodCells(number, code, name, mass, dryMass, process) + Cells{{valueLook(Align::Center), count}});
}

void SummaryMarkup::sumRow(PageContent &page, const QVariant &mass, const QVariant &dryMass)
{
    CellRow::write(page, sumCells(mass, dryMass, 1));
}

void SummaryMarkup::sumRowWide(PageContent &page, const QVariant &mass, const QVariant &dryMass)
{
    CellRow::write(page, sumCells(mass, dryMass, 2));
}

void SummaryMarkup::wasteHeadRows(PageContent &page, int kindWidth, const Cells &firstRowCells,
                                  const Cells &secondRowCells)
{
    // The added cells go to the right of the common ones. When the second list is empty, the cells
    // of the first have to span two rows, as processCell does; otherwise the second head row ends
    // short of the table's last columns.
    const auto head = wasteHead(kindWidth);
    CellRow::write(page, head.first + firstRowCells, PageContent::HeadRow);
    CellRow::write(page, head.second + secondRowCells, PageContent::HeadRow);
}

void SummaryMarkup::processTableHead(PageContent &page, const QString &caption, const QString &process)
{
    // The caption is a paragraph of its own and is written before the table begins, so that it
    // stands above the table and not inside it. The table has to be begun before wasteHeadRows,
    // which only writes rows.
    page.paragraph(processCaption(), caption);
    page.beginTable();
    wasteHeadRows(page, 40, processCell(process));
}

void SummaryMarkup::processTableHead7(PageContent &page, const QString &caption, const QString &process,
                                      const QString &code)
{
    const auto cells = processCells7(process, code);
    page.paragraph(processCaption7(), caption);
    page.beginTable();
    wasteHeadRows(page, 40, cells.first, cells.second);
}
