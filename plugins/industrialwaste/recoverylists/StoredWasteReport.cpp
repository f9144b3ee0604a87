#include "StoredWasteReport.h"

#include "documents/FormGroups.h"
#include "documents/ParameterKeys.h"

#include "StockMovements.h"

#include "Clock.h"
#include "Markup.h"
#include "PrintedSum.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"

#include <QSqlQuery>

QString StoredWasteReport::name() const
{
    return QStringLiteral("Informacja o masie i rodzajach odpadów magazynowanych");
}

int StoredWasteReport::formGroups() const
{
    return FormGroups::Date;
}

QString StoredWasteReport::storedWasteHeading(const QDate &day)
{
    return filledIn(QStringLiteral("<h1 align=\"center\">Informacja o masie i rodzajach odpadów "
                                   "magazynowanych - stan na %1</h1>"),
                    day);
}

QString StoredWasteReport::storedWasteTableHead()
{
    const auto caption = [](int width, const char *text) {
        return TableCell::formLabel().width(width).alignText(TableCell::Align::Center).text(QString::fromUtf8(text));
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
    const QString centred = QStringLiteral("<td><p align=\"center\">%1</p></td>");
    const QString right = QStringLiteral("<td><p align=\"right\">%1</p></td>");
    return QStringLiteral("<tr>") + filledIn(centred, Markup::escape(number))
            + filledIn(centred, Markup::escape(code))
            + filledIn(QStringLiteral("<td><p align=\"left\">%1</p></td>"), Markup::escape(kind))
            + filledIn(right, Markup::escape(stock)) + filledIn(right, Markup::escape(dryStock))
            + filledIn(right, Markup::escape(purpose)) + QStringLiteral("</tr>");
}

Document::PageList StoredWasteReport::prepare(const Values &values)
{
    QDate day = values.value(ParameterKeys::Date).toDate();
    if (!day.isValid())
        day = Clock::today();

    QString markup = storedWasteHeading(day) + storedWasteTableHead();
    // The totals of the masses as their rows print them.
    PrintedSum total = PrintedSum::ofMasses();
    PrintedSum dryTotal = PrintedSum::ofMasses();
    QSqlQuery query;
    // The purpose is that of the largest id among the waste's movements.
    if (Sql::exec(query, QStringLiteral("SELECT waste_id, MAX(sid) as sida, %1 as weightAA, "
                                        "%2 as weightBB FROM (%3) GROUP BY waste_id "
                                        "ORDER BY waste_id ASC")
                                 .arg(StockMovements::stock("weightPlus", "weightMinus"),
                                      StockMovements::stock("weightPlusD", "weightMinusD"),
                                      StockMovements::upTo(day)))) {
        for (int number = 1; query.next(); ++number) {
            const QSqlRecord waste = Document::waste(query.value(0).toInt());
            const QSqlRecord purpose = storagePurposeTypes(query.value(1).toInt());
            total.add(query.value(2));
            dryTotal.add(query.value(3));
            markup += storedWasteRow(number, waste.value(QStringLiteral("code")),
                                     waste.value(QStringLiteral("name")), quantityText(query.value(2), true),
                                     quantityText(query.value(3), true), purpose.value(QStringLiteral("name")));
        }
    }
    markup += QStringLiteral("<tr><td background-color=\"#e5e5e5\" colspan=\"3\">"
                             "<p bold=\"1\" align=\"right\" >Razem:</p></td>")
            + filledIn(QStringLiteral("<td><p align=\"right\">%1</p></td>"), quantityText(total.value(), true))
            + filledIn(QStringLiteral("<td><p align=\"right\">%1</p></td>"), quantityText(dryTotal.value(), true))
            + QStringLiteral("<td background-color=\"#e5e5e5\"><p bold=\"1\" align=\"right\" ></p></td>"
                             "</tr>")
            + TableMarkup::tableClose();
    return {Page(QStringLiteral("Dokument"), markup)};
}
