#include "TakedWaste.h"
#include "Paragraph.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "FirstWastes.h"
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

Document::FormGroups TakedWaste::formGroups() const
{
    return WasteForm::Period | WasteForm::Options | WasteForm::SumOption |
            WasteForm::PreviousYearNote;
}

QString TakedWaste::communalWasteHeading(const QDate &from, const QDate &to)
{
    return Paragraph().heading(1).align(Paragraph::Align::Center).text(
            QStringLiteral("Dział 3. Zbiorcze zestawienie danych o rodzajach i ilościach "
                          "odebranych odpadów komunalnych"))
            + SummaryMarkup::periodLine(from, to);
}

QString TakedWaste::communalWasteTableHead()
{
    const auto column = [](const char *text) { return TableCell::label().width(9).text(QString::fromUtf8(text)); };
    const QString masses = column("masa odpadów") + column("sucha masa odpadów");
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(
                    TableMarkup::row(
                            TableCell::label()
                                    .width(7)
                                    .rowSpan(3)
                                    .alignText(TableCell::Align::Center)
                                    .text(QStringLiteral("Lp."))
                            + TableCell::label()
                                      .width(13)
                                      .rowSpan(3)
                                      .alignText(TableCell::Align::Center)
                                      .text(QStringLiteral("Kod odpadu"))
                            + TableCell::label().width(26).rowSpan(3).text(QStringLiteral("Rodzaj odpadu"))
                            + TableCell::label().colSpan(4).text(QStringLiteral("Masa odebranych odpadów [Mg]"))
                            + TableCell::label().rowSpan(2).colSpan(2).text(QStringLiteral("Liczba obsługiwanych")))
                    + TableMarkup::row(
                            TableCell::label().colSpan(2).text(QStringLiteral("ogółem"))
                            + TableCell::label().colSpan(2).text(QStringLiteral("z gospodarstw domowych")))
                    + TableMarkup::row(masses + masses + column("gospodarstw domowych") + column("innych podmiotów")));
}

QString TakedWaste::communalWasteRow(const QVariant &number, const QVariant &code,
                                     const QVariant &kind, const QVariant &mass,
                                     const QVariant &dryMass, const QVariant &householdMass,
                                     const QVariant &householdDryMass, const QVariant &households,
                                     const QVariant &others)
{
    const TableCell centred = TableCell().alignText(TableCell::Align::Center);
    const TableCell amount = TableCell().alignText(TableCell::Align::Right);
    QString cells = centred.value(number) + centred.value(code) + TableCell().value(kind);
    for (const QVariant *value :
         {&mass, &dryMass, &householdMass, &householdDryMass, &households, &others})
        cells += amount.value(*value);
    return TableMarkup::row(cells);
}

QString TakedWaste::communalWasteQuery(const QDate &from, const QDate &to, const FirstWastes &wastes)
{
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

int TakedWaste::page(const Values &values, const FirstWastes &wastes, QString &markup) const
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    const bool sum = values.value(ParameterKeys::Sum).toBool();
    dateLastYear(from, to);

    markup = communalWasteHeading(from, to) + communalWasteTableHead();
    int number = 1;
    // Mass, dry mass, households' mass and households' dry mass: the sums of
    // the printed rows.
    QList<PrintedSum> totals(4, PrintedSum::ofMasses());
    QSqlQuery query;
    query.setForwardOnly(true);
    if (Sql::exec(query, communalWasteQuery(from, to, wastes))) {
        while (Sql::next(query)) {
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
    if (sum && !wastes.first()) {
        markup += RecoveryTablePieces::colonSumRow(
                {quantityText(totals[0].value()), quantityText(totals[1].value()), quantityText(totals[2].value()),
                 quantityText(totals[3].value())}, 2);
    }
    markup += TableMarkup::tableClose();
    return number - 1;
}
