#include "StoredWasteReport.h"
#include "Paragraph.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "StockMovements.h"
#include "summarytables/FirstWastes.h"

#include "Clock.h"
#include "Markup.h"
#include "PageContent.h"
#include "PrintedSum.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"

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

QString StoredWasteReport::storedWasteHeading(const QDate &day)
{
    return filledIn(Paragraph().heading(1).align(Paragraph::Align::Center).text(
            QStringLiteral("Informacja o masie i rodzajach odpadów "
                                   "magazynowanych - stan na %1")),
                    day);
}

QString StoredWasteReport::storedWasteTableHead()
{
    const auto caption = [](int width, const char *text) {
        return TableCell::label().width(width).alignText(Align::Center).text(QString::fromUtf8(text));
    };
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(
                    caption(5, "Lp.") + caption(10, "Kod odpadu") + caption(41, "Rodzaj odpadu")
                    + caption(12, "Masa odpadów [Mg]") + caption(12, "Sucha masa odpadów [Mg s.m.]")
                    + caption(20, "Cel magazynowania")));
}

QString StoredWasteReport::storedWasteRow(const QVariant &number, const QVariant &code,
                                   const QVariant &kind, const QVariant &stock,
                                   const QVariant &dryStock, const QVariant &purpose)
{
    const TableCell centred = TableCell().alignText(Align::Center);
    const TableCell right = TableCell().alignText(Align::Right);
    return TableMarkup::row(centred.value(number) + centred.value(code)
                            + TableCell().alignText(Align::Left).value(kind) + right.value(stock)
                            + right.value(dryStock) + right.value(purpose));
}

QString StoredWasteReport::totalCells(const QStringList &totals)
{
    QString cells = totalLabel().text(QStringLiteral("Razem:"));
    for (const QString &total : totals)
        cells += TableCell().alignText(Align::Right).text(total);
    return cells;
}

void StoredWasteReport::totalCells(PageContent &page, const QStringList &totals)
{
    page.cell(totalLabel(), QStringLiteral("Razem:"));
    for (const QString &total : totals)
        page.cell(TableCell().alignText(Align::Right), total);
}

TableCell StoredWasteReport::totalLabel()
{
    return TableCell::label().colSpan(3).boldText().alignText(Align::Right);
}

FirstWastes::Reads StoredWasteReport::reads() const
{
    // One statement of the movements, which sorts and adds up each.
    return StockMovements::reads(1);
}

bool StoredWasteReport::pageWithoutRows() const
{
    return true;
}

int StoredWasteReport::page(const Values &values, const FirstWastes &wastes, QString &markup) const
{
    QDate day = values.value(ParameterKeys::Date).toDate();
    if (!day.isValid())
        day = Clock::today();

    markup = storedWasteHeading(day) + storedWasteTableHead();
    // The totals of the masses as their rows print them.
    PrintedSum total = PrintedSum::ofMasses();
    PrintedSum dryTotal = PrintedSum::ofMasses();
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
            const QSqlRecord waste = Document::waste(query.value(0).toInt());
            const QSqlRecord purpose = storagePurposeTypes(query.value(1).toInt());
            total.add(query.value(2));
            dryTotal.add(query.value(3));
            markup += storedWasteRow(number, waste.value(QStringLiteral("code")),
                                     waste.value(QStringLiteral("name")), quantityText(query.value(2), true),
                                     quantityText(query.value(3), true), purpose.value(QStringLiteral("name")));
        }
    }
    if (!wastes.first()) {
        markup += TableMarkup::row(
                totalCells({quantityText(total.value()), quantityText(dryTotal.value())})
                + TableCell::label().boldText().alignText(Align::Right).text(QString()));
    }
    markup += TableMarkup::tableClose();
    return number - 1;
}
