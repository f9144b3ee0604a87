#include "Balance.h"

#include "documents/FormGroups.h"
#include "documents/ParameterKeys.h"
#include "recoverylists/StockMovements.h"
#include "summarytables/FirstWastes.h"

#include "Decimal.h"
#include "Session.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>

namespace {

// The movements of the stock, in the order of the wastes' ids (those of
// no waste first): intakes into storage (management type 7), releases from
// storage (records of operation type 6) and corrections, of the wastes
// given, each with its day. %1 holds the condition on each movement's day.
// A waste's movements come in one order however they are read: intakes,
// corrections, releases, each in the order of entry, which is the order in
// which they are added up.
// The page's releases are found along the index of their operation and
// read in the order they are stored: fetched as that index lists them,
// by place and day, they came from all over the table, which reads its
// pages many times over once the register outgrows the page cache. A
// head's are those of its wastes, along the index of the records' waste.
// The page's intakes are the managements of the days from `from` (the
// register's start without it) to `to`, each with its record's waste from
// an index (FirstWastes::managementsOfPeriod).
QString movements(const FirstWastes &wastes, const QDate &from, const QDate &to)
{
    const QString corrections = QStringLiteral("SELECT waste_id, weightA, weightB, 2, id, `date` FROM corrections "
                                               "WHERE `date` %1");
    const QString releases = wastes.first()
            ? wastes.byWaste() + QStringLiteral("WHERE p.industrialWasteOperationType_id=6 AND p.originDate %1 ")
            : QStringLiteral("WHERE p.id IN (SELECT id FROM industrial_wastes WHERE industrialWasteOperationType_id=6 "
                             "AND originDate %1) ");
    return QStringLiteral(
                   "SELECT p.waste_id as waste_id, g.weight as weightA, 0 as weightB, 1 AS source, g.id AS id, "
                   "g.date AS day FROM %2"
                   "WHERE p.waste_id is not null AND ifnull(p.template,0)=0 "
                   "AND g.industrialWasteManagementType_id=7 AND g.date %1%3 "
                   "UNION ALL %4 "
                   "UNION ALL SELECT waste_id, 0, p.originWeight, 3, id, p.originDate FROM industrial_wastes p %6"
                   "AND waste_id is not null AND ifnull(p.template,0)=0%5 ORDER BY waste_id, source, id")
            .arg(QStringLiteral("%1"), wastes.managementsOfPeriod(from, to),
                 wastes.condition(QStringLiteral("p.waste_id")), wastes.withNone(corrections, QStringLiteral("waste_id")),
                 wastes.condition(QStringLiteral("waste_id")), releases);
}

// The intake and the release per waste of the movements whose day meets the
// condition, which holds the days from `from` to `to` alone: the exact sums
// of the masses stored, which the page does not print one by one.
QString movementsByWaste(const FirstWastes &wastes, const QString &condition, const QDate &from, const QDate &to)
{
    return QStringLiteral("SELECT waste_id,SUM(weightA) as weightA,SUM(weightB) as weightB FROM (%1) GROUP BY waste_id")
            .arg(movements(wastes, from, to).arg(condition));
}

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

FirstWastes::Reads Balance::reads() const
{
    // The stocks and the period's rows; the whole page reads the movements
    // a third time, for the rows before the period.
    FirstWastes::Reads reads = StockMovements::reads(2);
    reads.kindPercent = 150;
    return reads;
}

bool Balance::pageWithoutRows() const
{
    return true;
}

int Balance::page(const Values &values, const FirstWastes &wastes, QString &markup) const
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateLastYear(from, to);

    const QString period = filledIn(QStringLiteral("between date('%1') AND date('%2')"), isoDate(from),
                                    isoDate(to));
    // The stock before the period is that of the movements before its
    // first day, whose movements are the period's.
    const QString beforeFrom = filledIn(QStringLiteral("< date('%1')"), isoDate(from));
    QHash<int, Decimal> stockBefore;
    QHash<int, Decimal> stockAfter;
    // Both stocks from one reading of the movements up to the later day:
    // the intake and the release before the first day, in the period, and
    // up to the last day.
    const QString upToLater = filledIn(QStringLiteral("<= date('%1')"), isoDate(std::max(from, to)));
    const QString upToTo = filledIn(QStringLiteral("<= date('%1')"), isoDate(to));
    stocks(QStringLiteral("SELECT waste_id, SUM(CASE WHEN day %1 THEN weightA END), "
                          "SUM(CASE WHEN day %1 THEN weightB END), SUM(CASE WHEN day %2 THEN weightA END), "
                          "SUM(CASE WHEN day %2 THEN weightB END), SUM(CASE WHEN day %3 THEN weightA END), "
                          "SUM(CASE WHEN day %3 THEN weightB END) FROM (%4) GROUP BY waste_id")
                   .arg(beforeFrom, period, upToTo, movements(wastes, QDate(), std::max(from, to)).arg(upToLater)),
           from <= to, stockBefore, stockAfter);

    int count = 0;
    markup = balanceHeading(filledIn(QStringLiteral("%1 do %2"), from, to)) + balanceTableHead()
            + rows(movementsByWaste(wastes, period, from, to), stockBefore, stockAfter, count)
            + TableMarkup::tableClose();
    // The page's next table follows the rows of every waste.
    if (!wastes.whole())
        return count;
    markup += previousPeriodsHeading(from, to) + previousPeriodsTableHead()
            + rows(movementsByWaste(wastes, beforeFrom, QDate(), from.addDays(-1)), stockBefore, stockAfter, count)
            + TableMarkup::tableClose();
    return count;
}

QString Balance::rows(const QString &statement, const QHash<int, Decimal> &stockBefore,
                      const QHash<int, Decimal> &stockAfter, int &count)
{
    QString markup;
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!Sql::exec(query, statement))
        return markup;
    for (int number = 1; Sql::next(query); ++number, ++count) {
        const QVariant wasteId = query.value(0);
        const QSqlRecord waste = Document::waste(wasteId.toInt());
        // Corrections without a waste have no stock of their own.
        const bool known = !wasteId.isNull();
        markup += balanceRow(number, waste.value(QStringLiteral("code")),
                             waste.value(QStringLiteral("name")), quantityText(query.value(1), true),
                             quantityText(query.value(2), true),
                             quantityText(known ? stockBefore.value(wasteId.toInt()) : Decimal()),
                             quantityText(known ? stockAfter.value(wasteId.toInt()) : Decimal()));
    }
    return markup;
}

void Balance::stocks(const QString &statement, bool periodFollows, QHash<int, Decimal> &before,
                     QHash<int, Decimal> &after)
{
    QSqlQuery query;
    if (!Sql::exec(query, statement))
        return;
    const int decimals = Session::instance().precision();
    const auto mass = [&query](int column) { return Decimal::fromVariant(query.value(column)); };
    // A sum as its row prints it.
    const auto printed = [&mass, decimals](int column) { return mass(column).rounded(decimals); };
    while (Sql::next(query)) {
        if (query.value(0).isNull())
            continue;
        const int waste = query.value(0).toInt();
        // The earlier periods' intake less their release, as the table of
        // the earlier periods prints them.
        const Decimal stockBefore = printed(1) - printed(2);
        before.insert(waste, stockBefore);
        // Plus the period's intake, less its release, as its row prints
        // them; a last day before the first gives the stock of that day,
        // which no printed figure adds up to: its exact stock rounded once.
        after.insert(waste, periodFollows ? stockBefore + printed(3) - printed(4)
                                          : (mass(5) - mass(6)).rounded(decimals));
    }
}
