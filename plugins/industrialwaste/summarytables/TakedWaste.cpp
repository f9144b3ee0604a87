/*
 * Prints one table of sums per waste for a period. typedPage settles the two dates, writes the
 * heading and the head rows, then reads the rows of communalWasteQuery one by one, writing each
 * with communalWasteRow and adding its four masses to the totals for the closing sum row. The
 * columns keep one order through the head, the rows and the totals, so a change to one of them has
 * to be made in the others. The row count returned decides in WasteSumsDocument::entries whether
 * there is a page.
 */
#include "TakedWaste.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "FirstWastes.h"
#include "RecoveryTablePieces.h"
#include "annualsummary/SummaryMarkup.h"

#include "PageContent.h"
#include "PrintedSum.h"
#include "Sql.h"
#include "TableCell.h"

#include <QSqlQuery>

QString TakedWaste::name() const
{
    return QStringLiteral("Dział  3. Rodzaje i ilości odebranych odpadów komunalnych");
}

int TakedWaste::orientation() const
{
    return 1;
}

Document::FormGroups TakedWaste::formGroups() const
{
    return WasteForm::Period | WasteForm::Options | WasteForm::SumOption |
            WasteForm::PreviousYearNote;
}

void TakedWaste::communalWasteTableHead(PageContent &page)
{
    // The widths add up to 100: 7, 13 and 26 for the first three columns, then six columns of 9.
    const TableCell column = TableCell::label().width(9);
    page.beginTable();
    page.beginRow(PageContent::HeadRow);
    // The first three captions span the three head rows, so the two rows below start at the fourth
    // column.
    page.cell(TableCell::label().width(7).rowSpan(3).alignText(TableCell::Align::Center), QStringLiteral("Lp."));
    page.cell(TableCell::label().width(13).rowSpan(3).alignText(TableCell::Align::Center),
              QStringLiteral("Kod odpadu"));
    page.cell(TableCell::label().width(26).rowSpan(3), QStringLiteral("Rodzaj odpadu"));
    page.cell(TableCell::label().colSpan(4), QStringLiteral("Masa odebranych odpadów [Mg]"));
    // It spans two rows and the last two columns. The second head row therefore has just two
    // cells, over the four mass columns, and the third fills six.
    page.cell(TableCell::label().rowSpan(2).colSpan(2), QStringLiteral("Liczba obsługiwanych"));
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    page.cell(TableCell::label().colSpan(2), QStringLiteral("ogółem"));
    page.cell(TableCell::label().colSpan(2), QStringLiteral("z gospodarstw domowych"));
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    // The same pair of captions stands once under the total and once under the households.
    for (int masses = 0; masses < 2; ++masses) {
        page.cell(column, QStringLiteral("masa odpadów"));
        page.cell(column, QStringLiteral("sucha masa odpadów"));
    }
    page.cell(column, QStringLiteral("gospodarstw domowych"));
    page.cell(column, QStringLiteral("innych podmiotów"));
    page.endRow();
}

void TakedWaste::communalWasteRow(PageContent &page, const QVariant &number, const QVariant &code,
                                  const QVariant &kind, const QVariant &mass, const QVariant &dryMass,
                                  const QVariant &householdMass, const QVariant &householdDryMass,
                                  const QVariant &households, const QVariant &others)
{
    const TableCell centred = TableCell().alignText(TableCell::Align::Center);
    const TableCell amount = TableCell().alignText(TableCell::Align::Right);
    page.beginRow();
    page.valueCell(centred, number);
    page.valueCell(centred, code);
    page.valueCell(TableCell(), kind);
    // The order is that of the head's columns. The list holds addresses, so no QVariant is copied.
    for (const QVariant *value : {&mass, &dryMass, &householdMass, &householdDryMass, &households, &others})
        page.valueCell(amount, *value);
    page.endRow();
}

QString TakedWaste::communalWasteQuery(const QDate &from, const QDate &to, const FirstWastes &wastes)
{
    // The inner statement sums per waste and the join then adds code and names, so a record whose
    // waste is missing from wastes gives no row. Masses are summed, but the two counts take the
    // largest record: masses of 1.2 and 0.3 give 1.5, while counts of 40 and 55 give 55. weightA
    // and weightC are the mass and dry mass in total, weightB and weightD those of the households.
    return QStringLiteral(
                   "SELECT s.waste_id AS waste_id, r.code AS code, r.name AS name, r.oldName AS oldName, "
                   "s.weightA AS weightA, s.weightC AS weightC, s.weightB AS weightB, s.weightD AS weightD, "
                   "s.communeA AS communeA, s.communeB AS communeB FROM (%1) s "
                   "INNER JOIN wastes r ON r.id=s.waste_id ORDER BY s.waste_id")
            .arg(RecoveryTablePieces::recordSumsSql(
                    QStringLiteral("sum(originWeight) AS weightA, sum(dryWeightA) AS weightC, "
                                   "sum(originWasteWeight) AS weightB, sum(dryWeightB) AS weightD, "
                                   "max(ownerCommuneA) AS communeA, max(ownerCommuneB) AS communeB"),
                    QStringLiteral("originWeight, dryWeightA, originWasteWeight, dryWeightB, ownerCommuneA, "
                                   "ownerCommuneB"),
                    QStringLiteral("11"), from, to, QString(), wastes));
}

int TakedWaste::typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    const bool sum = values.value(ParameterKeys::Sum).toBool();
    // Must come before the heading, the query and the choice of names, which use the settled
    // dates.
    dateLastYear(from, to);

    SummaryMarkup::sectionHeading(content,
                                  QStringLiteral("Dział 3. Zbiorcze zestawienie danych o rodzajach i ilościach "
                                                 "odebranych odpadów komunalnych"),
                                  from, to);
    communalWasteTableHead(content);
    int number = 1;
    // Mass, dry mass, households' mass and households' dry mass: the sums of
    // the printed rows.
    QList<PrintedSum> totals(4, PrintedSum::ofMasses());
    QSqlQuery query;
    query.setForwardOnly(true);
    // A failed statement leaves number at 1, as a period without records does; 0 is then returned
    // and entries() makes no page.
    if (Sql::exec(query, communalWasteQuery(from, to, wastes))) {
        while (Sql::next(query)) {
            auto value = [&query](const char *column) {
                return query.value(QLatin1String(column));
            };
            // communeB counts the households and communeA everyone served, so the others are the
            // difference: 55 and 50 give 5. The two maxima may come from different records, and
            // the difference is not clamped: 2 and 5 give -3. A null count reads as 0.
            const int households = value("communeB").toInt();
            communalWasteRow(content, number, value("code"), oldWasteNameHelper(to.year(), query.record()),
                             quantityText(value("weightA"), true), quantityText(value("weightC"), true),
                             quantityText(value("weightB"), true), quantityText(value("weightD"), true),
                             households, value("communeA").toInt() - households);
            // In the order of the printed columns, which is also the order of totals.
            const char *const masses[] = {"weightA", "weightC", "weightB", "weightD"};
            for (int i = 0; i < 4; ++i)
                totals[i].add(value(masses[i]));
            ++number;
        }
    }
    // A page of the first wastes gets no sum row, as its rows are not the whole table.
    if (sum && !wastes.first()) {
        RecoveryTablePieces::colonSumRow(
                content,
                {quantityText(totals[0].value()), quantityText(totals[1].value()), quantityText(totals[2].value()),
                 quantityText(totals[3].value())},
                2);
    }
    content.endTable();
    // number is already that of the next row, so one less is the count of rows written.
    return number - 1;
}
