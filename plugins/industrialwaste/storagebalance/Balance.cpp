#include "Balance.h"

#include "documents/WasteForm.h"
#include "documents/ParameterKeys.h"
#include "Paragraph.h"
#include "recoverylists/StockMovements.h"
#include "summarytables/FirstWastes.h"

#include "CellRow.h"
#include "Decimal.h"
#include "PageContent.h"
#include "Session.h"
#include "Sql.h"
#include "TableCell.h"

#include <QSqlQuery>

#include <algorithm>
#include "RegisterKinds.h"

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
            ? wastes.byWaste()
                    + QStringLiteral("WHERE p.industrialWasteOperationType_id=")
                    + sqlId(Register::OperationType::FromStorage)
                    + QStringLiteral(" AND p.originDate %1 ")
            : QStringLiteral("WHERE p.id IN (SELECT id FROM industrial_wastes WHERE industrialWasteOperationType_id=")
                    + sqlId(Register::OperationType::FromStorage)
                    + QStringLiteral(" "
                             "AND originDate %1) ");
    return (QStringLiteral(
                   "SELECT p.waste_id as waste_id, g.weight as weightA, 0 as weightB, 1 AS source, g.id AS id, "
                   "g.date AS day FROM %2"
                   "WHERE p.waste_id is not null AND ifnull(p.template,0)=0 "
                   "AND g.industrialWasteManagementType_id=")
                           + sqlId(Register::ManagementType::Storage)
                           + QStringLiteral(" AND g.date %1%3 "
                   "UNION ALL %4 "
                   "UNION ALL SELECT waste_id, 0, p.originWeight, 3, id, p.originDate FROM industrial_wastes p %6"
                   "AND waste_id is not null AND ifnull(p.template,0)=0%5 ORDER BY waste_id, source, id"))
            .arg(QStringLiteral("%1"), wastes.managementsOfPeriod(from, to),
                 wastes.condition(QStringLiteral("p.waste_id")), wastes.withNone(corrections, QStringLiteral("waste_id")),
                 wastes.condition(QStringLiteral("waste_id")), releases);
}

void tableHead(PageContent &page, const char *intake, const char *release, const char *before, const char *after)
{
    const auto head = [](int width) { return TableCell::columnHeadLook(width); };
    page.beginTable();
    CellRow::write(page,
                   {{head(7), QStringLiteral("Lp.")},
                    {head(13), QStringLiteral("Kod odpadów")},
                    {head(30), QStringLiteral("Rodzaj odpadów")},
                    {head(15), QString::fromUtf8(intake)},
                    {head(15), QString::fromUtf8(release)},
                    {head(10), QString::fromUtf8(before)},
                    {head(10), QString::fromUtf8(after)}},
                   PageContent::HeadRow);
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

Document::FormGroups Balance::formGroups() const
{
    return WasteForm::Period;
}

void Balance::balanceHeading(PageContent &page, const QVariant &period)
{
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center),
                   QStringLiteral("BILANS ODPADÓW MAGAZYNOWYCH W WYBRANYM OKRESIE"));
    page.paragraph(Paragraph().bold().align(Paragraph::Align::Right),
                   filledIn(QStringLiteral("Informacja o odpadach w magazynie w okresie od %1"), period));
}

void Balance::balanceTableHead(PageContent &page)
{
    tableHead(page, "Ilość odpadów przyjętych na magazyn [Mg]", "Ilość odpadów wydanych z magazynu [Mg]",
              "Stan magazynu przed operacją [Mg]", "Stan magazynu po operacji [Mg]");
}

void Balance::previousPeriodsHeading(PageContent &page, const QDate &from, const QDate &to)
{
    const Paragraph title = Paragraph().heading(1).align(Paragraph::Align::Center);
    page.paragraph(title, QString());
    page.paragraph(title, QString());
    page.paragraph(title, QStringLiteral("ODPADY PRZYJĘTE/WYDANE Z MAGAZYNU W POPRZEDNICH OKRESACH"));
    page.paragraph(Paragraph().bold().align(Paragraph::Align::Right),
                   filledIn(QStringLiteral("Informacja o odpadach w magazynie w okresie przed dniem %1 oraz stan "
                                           "magazynu na dzień %1 i %2"),
                            from, to));
}

void Balance::previousPeriodsTableHead(PageContent &page)
{
    tableHead(page, "Ilość odpadów przyjętych w poprzednim okresie na magazyn [Mg]",
              "Ilość odpadów wydanych w poprzednim okresie z magazynu [Mg]", "Poprzedni stan magazynu [Mg]",
              "Obecny Stan magazynu [Mg]");
}

void Balance::balanceRow(PageContent &page, const QVariant &number, const QVariant &code, const QVariant &kind,
                         const QVariant &intake, const QVariant &release, const QVariant &stockBefore,
                         const QVariant &stockAfter)
{
    const QVariant values[ColumnCount] = {number, code, kind, intake, release, stockBefore, stockAfter};
    CellRow::Cells cells;
    for (int column = Number; column < ColumnCount; ++column) {
        const TableCell::Align alignment = column == Kind
                ? TableCell::Align::Left
                : (column < Kind ? TableCell::Align::Center : TableCell::Align::Right);
        cells.append({TableCell().alignText(alignment), values[column]});
    }
    CellRow::write(page, cells);
}

FirstWastes::Reads Balance::reads() const
{
    // One reading of the movements gives the stocks and both tables.
    FirstWastes::Reads reads = StockMovements::reads(1);
    reads.kindPercent = 150;
    return reads;
}

bool Balance::pageWithoutRows() const
{
    return true;
}

int Balance::typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateLastYear(from, to);

    // Every figure of the page from one reading of the movements up to the
    // later day, per waste: the intake and the release within the period
    // (its table), before the first day (the earlier periods' table, and
    // the stock before) and up to the last day, with how many movements
    // fall in the period and before it.
    const QString period = filledIn(QStringLiteral("between date('%1') AND date('%2')"), isoDate(from),
                                    isoDate(to));
    const QString beforeFrom = filledIn(QStringLiteral("< date('%1')"), isoDate(from));
    const QString upToTo = filledIn(QStringLiteral("<= date('%1')"), isoDate(to));
    const QString upToLater = filledIn(QStringLiteral("<= date('%1')"), isoDate(std::max(from, to)));
    const QString sums = QStringLiteral("SUM(CASE WHEN day %1 THEN weightA END), SUM(CASE WHEN day %1 THEN weightB END)");
    QSqlQuery query;
    query.setForwardOnly(true);
    QList<Sums> byWaste;
    if (Sql::exec(query, QStringLiteral("SELECT waste_id, %1, %2, %3, COUNT(CASE WHEN day %4 THEN 1 END), "
                                        "COUNT(CASE WHEN day %5 THEN 1 END) FROM (%6) GROUP BY waste_id")
                                 .arg(sums.arg(period), sums.arg(beforeFrom), sums.arg(upToTo), period, beforeFrom,
                                      movements(wastes, QDate(), std::max(from, to)).arg(upToLater)))) {
        const auto mass = [&query](int column) { return Decimal::fromVariant(query.value(column)); };
        while (Sql::next(query)) {
            byWaste.append({query.value(0), query.value(1), query.value(2), query.value(3), query.value(4),
                            query.value(7).toLongLong() > 0, query.value(8).toLongLong() > 0});
            // Corrections without a waste have no stock of their own.
            if (!query.isNull(0))
                stocks(byWaste.last(), from <= to, mass(5), mass(6));
        }
    }

    int count = 0;
    balanceHeading(content, filledIn(QStringLiteral("%1 do %2"), from, to));
    balanceTableHead(content);
    rows(content, byWaste, &Sums::inPeriod, &Sums::periodIntake, &Sums::periodRelease, count);
    content.endTable();
    // The page's next table follows the rows of every waste.
    if (!wastes.whole())
        return count;
    previousPeriodsHeading(content, from, to);
    previousPeriodsTableHead(content);
    rows(content, byWaste, &Sums::before, &Sums::earlierIntake, &Sums::earlierRelease, count);
    content.endTable();
    return count;
}

void Balance::rows(PageContent &page, const QList<Sums> &byWaste, bool Sums::*moved, QVariant Sums::*intake,
                   QVariant Sums::*release, int &count)
{
    int number = 0;
    for (const Sums &sums : byWaste) {
        if (!(sums.*moved))
            continue;
        ++number;
        ++count;
        const QSqlRecord waste = Document::waste(sums.waste.toInt());
        const bool known = !sums.waste.isNull();
        balanceRow(page, number, waste.value(QStringLiteral("code")), waste.value(QStringLiteral("name")),
                   quantityText(sums.*intake, true), quantityText(sums.*release, true),
                   quantityText(known ? sums.stockBefore : Decimal()),
                   quantityText(known ? sums.stockAfter : Decimal()));
    }
}

void Balance::stocks(Sums &sums, bool periodFollows, const Decimal &upToLastIntake, const Decimal &upToLastRelease)
{
    const int decimals = Session::instance().precision();
    // A sum as its row prints it.
    const auto printed = [decimals](const QVariant &sum) { return Decimal::fromVariant(sum).rounded(decimals); };
    // The earlier periods' intake less their release, as the table of the
    // earlier periods prints them.
    sums.stockBefore = printed(sums.earlierIntake) - printed(sums.earlierRelease);
    // Plus the period's intake, less its release, as its row prints them; a
    // last day before the first gives the stock of that day, which no
    // printed figure adds up to: its exact stock rounded once.
    sums.stockAfter = periodFollows ? sums.stockBefore + printed(sums.periodIntake) - printed(sums.periodRelease)
                                    : (upToLastIntake - upToLastRelease).rounded(decimals);
}
