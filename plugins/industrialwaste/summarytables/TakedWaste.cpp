#include "TakedWaste.h"

#include "documents/FormGroups.h"
#include "documents/ParameterKeys.h"

#include "RecoveryTablePieces.h"
#include "annualsummary/SummaryMarkup.h"

#include "PrintedSum.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"

#include <QSqlQuery>

QString TakedWaste::name() const
{
    return QStringLiteral("Dział  3. Rodzaje i ilości odebranych odpadów komunalnych");
}

int TakedWaste::orientation() const
{
    return 1;
}

int TakedWaste::formGroups() const
{
    return (FormGroups::Period | FormGroups::Options | FormGroups::SumOption |
            FormGroups::PreviousYearNote).toInt();
}

QString TakedWaste::communalWasteHeading(const QDate &from, const QDate &to)
{
    return QStringLiteral("<h1 align=\"center\">Dział 3. Zbiorcze zestawienie danych o rodzajach i ilościach "
                          "odebranych odpadów komunalnych</h1>")
            + SummaryMarkup::periodLine(from, to);
}

QString TakedWaste::communalWasteTableHead()
{
    const auto column = [](const char *text) { return TableCell::formLabel().width(9).text(QString::fromUtf8(text)); };
    const QString masses = column("masa odpadów") + column("sucha masa odpadów");
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(
                    TableMarkup::row(
                            TableCell::formLabel()
                                    .width(7)
                                    .rowSpan(3)
                                    .alignText(TableCell::Align::Center)
                                    .text(QStringLiteral("Lp."))
                            + TableCell::formLabel()
                                      .width(13)
                                      .rowSpan(3)
                                      .alignText(TableCell::Align::Center)
                                      .text(QStringLiteral("Kod odpadu"))
                            + TableCell::formLabel().width(26).rowSpan(3).text(QStringLiteral("Rodzaj odpadu"))
                            + TableCell::formLabel().colSpan(4).text(QStringLiteral("Masa odebranych odpadów [Mg]"))
                            + TableCell::formLabel().rowSpan(2).colSpan(2).text(QStringLiteral("Liczba obsługiwanych")))
                    + TableMarkup::row(
                            TableCell::formLabel().colSpan(2).text(QStringLiteral("ogółem"))
                            + TableCell::formLabel().colSpan(2).text(QStringLiteral("z gospodarstw domowych")))
                    + TableMarkup::row(masses + masses + column("gospodarstw domowych") + column("innych podmiotów")));
}

QString TakedWaste::communalWasteRow(const QVariant &number, const QVariant &code,
                                     const QVariant &kind, const QVariant &mass,
                                     const QVariant &dryMass, const QVariant &householdMass,
                                     const QVariant &householdDryMass, const QVariant &households,
                                     const QVariant &others)
{
    const TableCell centred = TableCell::form().alignText(TableCell::Align::Center);
    const TableCell amount = TableCell::form().alignText(TableCell::Align::Right);
    QString cells = centred.value(number) + centred.value(code) + TableCell::form().value(kind);
    for (const QVariant *value :
         {&mass, &dryMass, &householdMass, &householdDryMass, &households, &others})
        cells += amount.value(*value);
    return TableMarkup::row(cells);
}

QString TakedWaste::communalWasteQuery(const QDate &from, const QDate &to)
{
    return filledIn(QStringLiteral(
                            "SELECT o.waste_id as waste_id,r.code as code,r.name as name,r.oldName as oldName,"
                            "sum(originWeight) AS weightA,SUM(dryWeightA) AS weightC,"
                            "SUM(originWasteWeight) AS weightB,SUM(dryWeightB) AS weightD,"
                            "MAX(ownerCommuneA) AS communeA,MAX(ownerCommuneB) AS communeB "
                            "FROM industrial_wastes o, wastes r WHERE o.waste_id=r.id "
                            "AND ifnull(o.template,0)=0 and o.industrialWasteOperationType_id=11 "
                            "and o.originDate between date('%1') and  date('%2') "
                            "group by o.waste_id,r.code, r.name, r.oldName HAVING count(*)>0"),
                    from.toString(Qt::ISODate), to.toString(Qt::ISODate));
}

Document::PageList TakedWaste::prepare(const Values &values)
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    const bool sum = values.value(ParameterKeys::Sum).toBool();
    dateLastYear(from, to);

    QString markup = communalWasteHeading(from, to) + communalWasteTableHead();
    int number = 1;
    // Mass, dry mass, households' mass and households' dry mass: the sums of
    // the printed rows.
    QList<PrintedSum> totals(4, PrintedSum::ofMasses());
    QSqlQuery query;
    if (Sql::exec(query, communalWasteQuery(from, to))) {
        while (query.next()) {
            auto value = [&query](const char *column) {
                return query.value(QLatin1String(column));
            };
            const int households = value("communeB").toInt();
            markup += communalWasteRow(number, value("code"), oldWasteNameHelper(to.year(), query.record()),
                                       quantityText(value("weightA"), true), quantityText(value("weightC"), true),
                                       quantityText(value("weightB"), true), quantityText(value("weightD"), true),
                                       households, value("communeA").toInt() - households);
            const char *const masses[] = {"weightA", "weightC", "weightB", "weightD"};
            for (int i = 0; i < 4; ++i)
                totals[i].add(value(masses[i]));
            ++number;
        }
    }
    if (sum) {
        markup += RecoveryTablePieces::colonSumRow(
                {quantityText(totals[0].value(), true), quantityText(totals[1].value(), true), quantityText(totals[2].value(), true),
                 quantityText(totals[3].value(), true)}, 2);
    }
    markup += TableMarkup::tableClose();
    if (number == 1)
        return PageList();
    return {Page(QStringLiteral("Dokument"), markup)};
}
