/*
 * Writes the activity box and the method table of a treatment page into the PageContent passed in,
 * keeping no state between calls. The box is opened and closed in one call. The method table spans
 * several: the head opens it, each row call adds one line, and the caller must end it, as
 * HolderTreatmentStatistic::page does.
 */
#include "MethodMarkup.h"

#include "PageContent.h"
#include "TableCell.h"

#include <utility>

namespace {

// Where each column's data stands.
const TableCell::Align DataAlignment[MethodMarkup::ColumnCount] = {
        TableCell::Align::Center, TableCell::Align::Center, TableCell::Align::Left, TableCell::Align::Right};

} // namespace

void MethodMarkup::activityTicksTable(PageContent &page, int production, int picking, int transport,
                                      int recycling, int disposal)
{
    // Each kind of activity: its name over its check box.
    const std::pair<const char *, int> ticks[] = {
            {"W", production}, {"Zb", picking}, {"Tr", transport}, {"Od", recycling}, {"Un", disposal}};
    page.beginTable();
    page.beginRow();
    page.beginCell(TableCell().width(100));
    page.cellParagraph(TableCell().alignText(TableCell::Align::Center).boldText(),
                       QStringLiteral("Działalność w zakresie"));
    // The boxes stand in a table nested in the outer table's single cell, so the inner one is
    // closed first; five cells of width 20 fill 100.
    page.beginTable(0);
    page.beginRow();
    for (const auto &[label, flag] : ticks) {
        page.beginCell(TableCell().align(TableCell::Align::Center).width(20));
        page.cellParagraph(TableCell().boldText(), QString::fromUtf8(label));
        page.checkBox(flag);
        page.endCell();
    }
    page.endRow();
    page.endTable();
    page.endCell();
    page.endRow();
    page.endTable();
}

void MethodMarkup::methodTableHead(PageContent &page)
{
    // The widths add up to 100 (7 + 8 + 70 + 15); the captions follow the order of the values in
    // wasteWeightRow.
    const std::pair<int, const char *> captions[] = {
            {7, "Lp."}, {8, "Metoda"}, {70, "Opis metody"}, {15, "Masa odpadów [Mg]"}};
    page.beginTable();
    page.beginRow(PageContent::HeadRow);
    for (const auto &[width, text] : captions)
        page.cell(TableCell().width(width).alignText(TableCell::Align::Center), QString::fromUtf8(text));
    page.endRow();
}

void MethodMarkup::wasteWeightRow(PageContent &page, const QVariant &number, const QVariant &code,
                                  const QVariant &description, const QVariant &mass)
{
    // A data row is a plain row: the renderer repeats every header row on
    // each later page of a table.
    const QVariant values[ColumnCount] = {number, code, description, mass};
    page.beginRow();
    // One index picks both value and alignment, so the two arrays must keep the same order.
    for (int column = Number; column < ColumnCount; ++column)
        page.valueCell(TableCell().alignText(DataAlignment[column]), values[column]);
    page.endRow();
}
