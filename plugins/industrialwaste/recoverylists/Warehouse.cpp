/*
 * Builds the stock list of one day: a heading, then a table with a numbered row for each waste the
 * movements query returns. The query gives waste ids and weights, and the code and name are looked
 * up for each id. The page starts its table in stockTableHead and ends it in typedPage, so the two
 * belong together.
 */
#include "Warehouse.h"
#include "Paragraph.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "StockMovements.h"
#include "summarytables/FirstWastes.h"
#include "storagebalance/MethodMarkup.h"

#include "CellRow.h"
#include "Clock.h"
#include "PageContent.h"
#include "Sql.h"
#include "TableCell.h"

#include <QSqlQuery>

QString Warehouse::name() const
{
    return QStringLiteral("Stan magazynu");
}

Document::FormGroups Warehouse::formGroups() const
{
    return WasteForm::Date;
}

void Warehouse::stockHeading(PageContent &page, const QDate &day)
{
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center),
                   filledIn(QStringLiteral("Stan magazynu na dzień %1"), day));
}

void Warehouse::stockTableHead(PageContent &page)
{
    page.beginTable();
    CellRow::write(page,
                   {{TableCell::columnHeadLook(7), QStringLiteral("Lp.")},
                    {TableCell::columnHeadLook(13), QStringLiteral("Kod odpadu")},
                    {TableCell::columnHeadLook(60), QStringLiteral("Rodzaj odpadu")},
                    {TableCell::columnHeadLook(20), QStringLiteral("Stan magazynu [Mg]")}},
                   PageContent::HeadRow);
}

FirstWastes::Reads Warehouse::reads() const
{
    // One statement of the movements, which sorts and adds up each.
    return StockMovements::reads(1);
}

bool Warehouse::pageWithoutRows() const
{
    return true;
}

int Warehouse::typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const
{
    // A missing or unreadable date becomes an invalid QDate and falls back to today; the heading
    // and the query then share that one day.
    QDate day = values.value(ParameterKeys::Date).toDate();
    if (!day.isValid())
        day = Clock::today();

    stockHeading(content, day);
    stockTableHead(content);
    int number = 1;
    QSqlQuery query;
    query.setForwardOnly(true);
    if (Sql::exec(query, StockMovements::perWaste(
                                 day, StockMovements::stock("weightPlus", "weightMinus") + QStringLiteral(" AS weight"),
                                 wastes))) {
        for (; Sql::next(query); ++number) {
            // Column 0 of the query is the waste id, column 1 its weight.
            const QSqlRecord waste = Document::waste(query.value(0).toInt());
            MethodMarkup::wasteWeightRow(content, number, waste.value(QStringLiteral("code")),
                                         waste.value(QStringLiteral("name")), quantityText(query.value(1), true));
        }
    }
    content.endTable();
    // The number is one ahead of the last row written: after three rows it is 4 and 3 is returned.
    // A failed query gives 0 and a table of the head alone.
    return number - 1;
}
