#include "Balance.h"

#include "documents/FormGroups.h"
#include "documents/ParameterKeys.h"

#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"

#include <QHash>
#include <QSqlQuery>

namespace {

// The movements of the stock per waste: intakes into storage (management
// type 7), releases from storage (records of operation type 6) and
// corrections. %1 holds the condition on each movement's date, written with
// the date column's name in %2.
const char MovementsByWaste[]
        = "SELECT waste_id,SUM(weightA) as weightA,SUM(weightB) as weightB FROM ("
          "SELECT p.waste_id as waste_id, g.weight as weightA, 0 as weightB "
          "FROM industrial_wastes p, industrial_waste_managements g "
          "WHERE p.waste_id is not null AND ifnull(p.template,0)=0 AND g.industrialWaste_id=p.id "
          "AND g.industrialWasteManagementType_id=7 AND g.date %1 "
          "UNION ALL SELECT waste_id, weightA, weightB FROM corrections WHERE `date` %1 "
          "UNION ALL SELECT waste_id, 0, p.originWeight FROM industrial_wastes p "
          "WHERE waste_id is not null AND ifnull(p.template,0)=0 "
          "AND p.industrialWasteOperationType_id=6 AND p.originDate %1 ) GROUP BY waste_id";

QString tableHead(const char *intake, const char *release, const char *before, const char *after)
{
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(
                    TableMarkup::row(TableCell::columnHead(7, "Lp.") + TableCell::columnHead(13, "Kod odpadów")
                                     + TableCell::columnHead(30, "Rodzaj odpadów") + TableCell::columnHead(15, intake)
                                     + TableCell::columnHead(15, release) + TableCell::columnHead(10, before)
                                     + TableCell::columnHead(10, after)));
}

QString isoDate(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

} // namespace

QString Balance::name() const
{
    return QStringLiteral("Bilans odpadów magazynowych");
}

int Balance::formGroups() const
{
    return FormGroups::Period;
}

QString Balance::balanceHeading(const QVariant &period)
{
    return QStringLiteral("<h1 align=\"center\">BILANS ODPADÓW MAGAZYNOWYCH W WYBRANYM OKRESIE</h1>")
            + filledIn(QStringLiteral("<p bold=\"1\" align=\"right\">Informacja o odpadach w magazynie "
                                      "w okresie od %1</p>"),
                       period);
}

QString Balance::balanceTableHead()
{
    return tableHead("Ilość odpadów przyjętych na magazyn [Mg]",
                     "Ilość odpadów wydanych z magazynu [Mg]", "Stan magazynu przed operacją [Mg]",
                     "Stan magazynu po operacji [Mg]");
}

QString Balance::previousPeriodsHeading(const QDate &from, const QDate &to)
{
    return QStringLiteral("<h1 align=\"center\"></h1><h1 align=\"center\"></h1>"
                          "<h1 align=\"center\">ODPADY PRZYJĘTE/WYDANE Z MAGAZYNU W POPRZEDNICH "
                          "OKRESACH</h1>")
            + filledIn(QStringLiteral("<p bold=\"1\" align=\"right\">Informacja o odpadach w magazynie w "
                                      "okresie przed dniem %1 oraz stan magazynu na dzień %1 i %2</p>"),
                       from, to);
}

QString Balance::previousPeriodsTableHead()
{
    return tableHead("Ilość odpadów przyjętych w poprzednim okresie na magazyn [Mg]",
                     "Ilość odpadów wydanych w poprzednim okresie z magazynu [Mg]",
                     "Poprzedni stan magazynu [Mg]", "Obecny Stan magazynu [Mg]");
}

QString Balance::balanceRow(const QVariant &number, const QVariant &code, const QVariant &kind,
                            const QVariant &intake, const QVariant &release,
                            const QVariant &stockBefore, const QVariant &stockAfter)
{
    const QVariant values[ColumnCount] = {number, code, kind, intake, release, stockBefore, stockAfter};
    QString cells;
    for (int column = Number; column < ColumnCount; ++column) {
        const TableCell::Align alignment = column == Kind
                ? TableCell::Align::Left
                : (column < Kind ? TableCell::Align::Center : TableCell::Align::Right);
        cells += TableCell::form().alignText(alignment).value(values[column]);
    }
    return TableMarkup::row(cells);
}

Document::PageList Balance::prepare(const Values &values)
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateLastYear(from, to);

    const QString movements = QString::fromUtf8(MovementsByWaste);
    const QString period = filledIn(QStringLiteral("between date('%1') AND date('%2')"), isoDate(from),
                                    isoDate(to));
    const QString upToFrom = filledIn(QStringLiteral("<= date('%1')"), isoDate(from));
    const QString upToTo = filledIn(QStringLiteral("<= date('%1')"), isoDate(to));
    const QHash<int, double> stockBefore = stocks(movements.arg(upToFrom));
    const QHash<int, double> stockAfter = stocks(movements.arg(upToTo));

    QString markup = balanceHeading(filledIn(QStringLiteral("%1 do %2"), from, to)) + balanceTableHead()
            + rows(movements.arg(period), stockBefore, stockAfter) + TableMarkup::tableClose()
            + previousPeriodsHeading(from, to) + previousPeriodsTableHead()
            + rows(movements.arg(upToFrom), stockBefore, stockAfter) + TableMarkup::tableClose();
    return {Page(QStringLiteral("Dokument"), markup)};
}

QString Balance::rows(const QString &statement, const QHash<int, double> &stockBefore,
                      const QHash<int, double> &stockAfter)
{
    QString markup;
    QSqlQuery query;
    if (!Sql::exec(query, statement))
        return markup;
    for (int number = 1; query.next(); ++number) {
        const QVariant wasteId = query.value(0);
        const QSqlRecord waste = Document::waste(wasteId.toInt());
        // Corrections without a waste have no stock of their own.
        const bool known = !wasteId.isNull();
        markup += balanceRow(number, waste.value(QStringLiteral("code")),
                             waste.value(QStringLiteral("name")), quantityText(query.value(1), true),
                             quantityText(query.value(2), true),
                             quantityText(known ? stockBefore.value(wasteId.toInt()) : 0.0, true),
                             quantityText(known ? stockAfter.value(wasteId.toInt()) : 0.0, true));
    }
    return markup;
}

QHash<int, double> Balance::stocks(const QString &statement)
{
    QHash<int, double> stock;
    QSqlQuery query;
    if (!Sql::exec(query, statement))
        return stock;
    while (query.next()) {
        if (!query.value(0).isNull())
            stock.insert(query.value(0).toInt(), query.value(1).toDouble() - query.value(2).toDouble());
    }
    return stock;
}
