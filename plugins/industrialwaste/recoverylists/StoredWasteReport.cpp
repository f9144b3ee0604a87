/*
 * Prints the stock list of one day as a single table, one numbered row per waste with its mass,
 * dry mass and storage purpose. typedPage() drives the rest: it writes the heading and table head,
 * runs the statement built by StockMovements, writes a row per result and closes the table after
 * the totals. The static writers must be called in that order, because the table head leaves the
 * table open for the rows.
 */
#include "StoredWasteReport.h"
#include "Paragraph.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "StockMovements.h"
#include "summarytables/FirstWastes.h"
#include "summarytables/RecoveryTablePieces.h"

#include "CellRow.h"
#include "Clock.h"
#include "PageContent.h"
#include "PrintedSum.h"
#include "Sql.h"
#include "TableCell.h"

#include <QSqlQuery>

namespace {

using Align = TableCell::Align;

} // namespace

QString StoredWasteReport::name() const
{
    return QStringLiteral("Informacja o masie i rodzajach odpadów magazynowanych");
}

Document::FormGroups StoredWasteReport::formGroups() const
{
    return WasteForm::Date;
}

void StoredWasteReport::storedWasteHeading(PageContent &page, const QDate &day)
{
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center),
                   filledIn(QStringLiteral("Informacja o masie i rodzajach odpadów "
                                           "magazynowanych - stan na %1"),
                            day));
}

// The six widths add up to 100: 5 + 10 + 41 + 12 + 12 + 20. The caller has to end the table.
void StoredWasteReport::storedWasteTableHead(PageContent &page)
{
    const auto caption = [](int width) { return TableCell::label().width(width).alignText(Align::Center); };
    page.beginTable();
    CellRow::write(page,
                   {{caption(5), QStringLiteral("Lp.")},
                    {caption(10), QStringLiteral("Kod odpadu")},
                    {caption(41), QStringLiteral("Rodzaj odpadu")},
                    {caption(12), QStringLiteral("Masa odpadów [Mg]")},
                    {caption(12), QStringLiteral("Sucha masa odpadów [Mg s.m.]")},
                    {caption(20), QStringLiteral("Cel magazynowania")}},
                   PageContent::HeadRow);
}

// The cells must follow the column order of storedWasteTableHead(). The stocks arrive as finished
// text, so no rounding or formatting happens here.
void StoredWasteReport::storedWasteRow(PageContent &page, const QVariant &number, const QVariant &code,
                                       const QVariant &kind, const QVariant &stock, const QVariant &dryStock,
                                       const QVariant &purpose)
{
    const TableCell centred = TableCell().alignText(Align::Center);
    const TableCell right = TableCell().alignText(Align::Right);
    CellRow::write(page, {{centred, number},
                          {centred, code},
                          {TableCell().alignText(Align::Left), kind},
                          {right, stock},
                          {right, dryStock},
                          {right, purpose}});
}

// The count has to match the perWaste() statements run by typedPage(), at present one.
FirstWastes::Reads StoredWasteReport::reads() const
{
    // One statement of the movements, which sorts and adds up each.
    return StockMovements::reads(1);
}

// Without stored wastes typedPage() still writes the heading and the table head and returns 0.
bool StoredWasteReport::pageWithoutRows() const
{
    return true;
}

// Returns the number of waste rows written, leaving out the head and totals rows. If the statement
// fails, the table stays without waste rows and the result is 0, just as for an empty stock.
int StoredWasteReport::typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const
{
    QDate day = values.value(ParameterKeys::Date).toDate();
    if (!day.isValid())
        day = Clock::today();

    storedWasteHeading(content, day);
    storedWasteTableHead(content);
    // The totals of the masses as their rows print them.
    PrintedSum total = PrintedSum::ofMasses();
    PrintedSum dryTotal = PrintedSum::ofMasses();
    // Holds the number of the next row: after three rows it stands at 4, and the method returns 3.
    int number = 1;
    QSqlQuery query;
    query.setForwardOnly(true);
    // The purpose is that of the largest id among the waste's movements.
    if (Sql::exec(query, StockMovements::perWaste(
                                 day,
                                 QStringLiteral("MAX(sid) AS sida, %1 AS weightAA, %2 AS weightBB")
                                         .arg(StockMovements::stock("weightPlus", "weightMinus"),
                                              StockMovements::stock("weightPlusD", "weightMinusD")),
                                 wastes))) {
        for (; Sql::next(query); ++number) {
            // perWaste() puts waste_id first, so the columns asked for above start at index 1:
            // purpose, stock, dry stock. A null id, from movements of no waste, reads as 0.
            // Nothing here filters on the balance, so a waste whose stock comes to zero keeps its
            // row.
            const QSqlRecord waste = Document::waste(query.value(0).toInt());
            const QSqlRecord purpose = storagePurposeTypes(query.value(1).toInt());
            // The totals take the numbers from the query, not the formatted texts of the row.
            total.add(query.value(2));
            dryTotal.add(query.value(3));
            storedWasteRow(content, number, waste.value(QStringLiteral("code")), waste.value(QStringLiteral("name")),
                           quantityText(query.value(2), true), quantityText(query.value(3), true),
                           purpose.value(QStringLiteral("name")));
        }
    }
    // A list limited to its first wastes gets no totals row, since the sums gathered here would
    // cover only those wastes. The extra empty cell fills the purpose column, which has nothing to
    // total.
    if (!wastes.first()) {
        CellRow::write(content, RecoveryTablePieces::totalCells({quantityText(total.value()),
                                                                 quantityText(dryTotal.value())})
                                        + CellRow::Cells{{TableCell::label().boldText().alignText(Align::Right),
                                                          QString()}});
    }
    content.endTable();
    return number - 1;
}
