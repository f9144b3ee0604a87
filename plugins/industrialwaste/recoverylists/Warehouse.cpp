#include "Warehouse.h"

#include "documents/FormGroups.h"
#include "documents/ParameterKeys.h"

#include "StockMovements.h"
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

int Warehouse::formGroups() const
{
    return FormGroups::Date;
}

QString Warehouse::stockHeading(const QDate &day)
{
    return filledIn(QStringLiteral("<h1 align=\"center\">Stan magazynu na dzień %1</h1>"), day);
}

QString Warehouse::stockTableHead()
{
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(
                    TableCell::columnHead(7, "Lp.") + TableCell::columnHead(13, "Kod odpadu")
                    + TableCell::columnHead(60, "Rodzaj odpadu") + TableCell::columnHead(20, "Stan magazynu [Mg]")));
}

Document::PageList Warehouse::prepare(const Values &values)
{
    QDate day = values.value(ParameterKeys::Date).toDate();
    if (!day.isValid())
        day = Clock::today();

    QString markup = stockHeading(day) + stockTableHead();
    QSqlQuery query;
    if (Sql::exec(query, QStringLiteral("SELECT waste_id, %1 as weight FROM (%2) GROUP BY waste_id "
                                        "ORDER BY waste_id ASC")
                                 .arg(StockMovements::stock("weightPlus", "weightMinus"),
                                      StockMovements::upTo(day)))) {
        for (int number = 1; query.next(); ++number) {
            const QSqlRecord waste = Document::waste(query.value(0).toInt());
            markup += MethodMarkup::wasteWeightRow(number, waste.value(QStringLiteral("code")),
                                                   waste.value(QStringLiteral("name")),
                                                   quantityText(query.value(1), true));
        }
    }
    markup += TableMarkup::tableClose();
    return {Page(QStringLiteral("Dokument"), markup)};
}
