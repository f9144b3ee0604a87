#include "Warehouse.h"
#include "Paragraph.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "StockMovements.h"
#include "summarytables/FirstWastes.h"
#include "storagebalance/MethodMarkup.h"

#include "Clock.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"

#include <QSqlQuery>

QString Warehouse::name() const
{
    return QStringLiteral("Stan magazynu");
}

Document::FormGroups Warehouse::formGroups() const
{
    return WasteForm::Date;
}

QString Warehouse::stockHeading(const QDate &day)
{
    return filledIn(Paragraph().heading(1).align(Paragraph::Align::Center).text(
            QStringLiteral("Stan magazynu na dzień %1")), day);
}

QString Warehouse::stockTableHead()
{
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(
                    TableCell::columnHead(7, "Lp.") + TableCell::columnHead(13, "Kod odpadu")
                    + TableCell::columnHead(60, "Rodzaj odpadu") + TableCell::columnHead(20, "Stan magazynu [Mg]")));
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

int Warehouse::page(const Values &values, const FirstWastes &wastes, QString &markup) const
{
    QDate day = values.value(ParameterKeys::Date).toDate();
    if (!day.isValid())
        day = Clock::today();

    markup = stockHeading(day) + stockTableHead();
    int number = 1;
    QSqlQuery query;
    query.setForwardOnly(true);
    if (Sql::exec(query, StockMovements::perWaste(
                                 day, StockMovements::stock("weightPlus", "weightMinus") + QStringLiteral(" AS weight"),
                                 wastes))) {
        for (; Sql::next(query); ++number) {
            const QSqlRecord waste = Document::waste(query.value(0).toInt());
            markup += MethodMarkup::wasteWeightRow(number, waste.value(QStringLiteral("code")),
                                                   waste.value(QStringLiteral("name")),
                                                   quantityText(query.value(1), true));
        }
    }
    markup += TableMarkup::tableClose();
    return number - 1;
}
