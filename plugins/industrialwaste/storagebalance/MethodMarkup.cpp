#include "MethodMarkup.h"

#include "PageContent.h"
#include "TableCell.h"
#include "TableMarkup.h"

namespace {

// A kind of activity: its name over its check box.
QString tickCell(const char *label, int flag)
{
    return TableCell().align(TableCell::Align::Center).width(20).holding(
            TableCell().boldText().paragraph(QString::fromUtf8(label)) + TableMarkup::checkBox(flag));
}

// Where each column's data stands.
const TableCell::Align DataAlignment[MethodMarkup::ColumnCount] = {
        TableCell::Align::Center, TableCell::Align::Center, TableCell::Align::Left, TableCell::Align::Right};

} // namespace

QString MethodMarkup::activityTicksTable(const int &production, const int &picking,
                                         const int &transport, const int &recycling,
                                         const int &disposal)
{
    const QString ticks = tickCell("W", production) + tickCell("Zb", picking) + tickCell("Tr", transport)
            + tickCell("Od", recycling) + tickCell("Un", disposal);
    return TableMarkup::tableOpen()
            + TableMarkup::row(TableCell().width(100).holding(
                    TableCell()
                            .alignText(TableCell::Align::Center)
                            .boldText()
                            .paragraph(QStringLiteral("Działalność w zakresie"))
                    + TableMarkup::tableOpen({{"border", "0"}}) + TableMarkup::row(ticks) + TableMarkup::tableClose()))
            + TableMarkup::tableClose();
}

QString MethodMarkup::methodTableHead()
{
    const auto caption = [](int width, const char *text) {
        return TableCell().width(width).alignText(TableCell::Align::Center).text(QString::fromUtf8(text));
    };
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(caption(7, "Lp.") + caption(8, "Metoda")
                                                     + caption(70, "Opis metody")
                                                     + caption(15, "Masa odpadów [Mg]")));
}

QString MethodMarkup::wasteWeightRow(const QVariant &number, const QVariant &code,
                                     const QVariant &description, const QVariant &mass)
{
    // A data row is a plain row: the renderer repeats every header row on
    // each later page of a table.
    const QVariant values[ColumnCount] = {number, code, description, mass};
    QString cells;
    for (int column = Number; column < ColumnCount; ++column)
        cells += TableCell().alignText(DataAlignment[column]).value(values[column]);
    return TableMarkup::row(cells);
}

void MethodMarkup::wasteWeightRow(PageContent &page, const QVariant &number, const QVariant &code,
                                  const QVariant &description, const QVariant &mass)
{
    const QVariant values[ColumnCount] = {number, code, description, mass};
    page.beginRow();
    for (int column = Number; column < ColumnCount; ++column)
        page.valueCell(TableCell().alignText(DataAlignment[column]), values[column]);
    page.endRow();
}
