#include "WasteCollect.h"

#include "documents/FormGroups.h"
#include "documents/ParameterKeys.h"

#include "RecoveryTablePieces.h"
#include "annualsummary/SummaryMarkup.h"

#include "TableMarkup.h"
#include "UserSettings.h"

QString WasteCollect::name() const
{
    return QStringLiteral("Dział  4. Rodzaje i ilości zebranych odpadów");
}

int WasteCollect::formGroups() const
{
    return (FormGroups::Period | FormGroups::Options | FormGroups::SumOption |
            FormGroups::AnnualReportNote | FormGroups::PreviousYearNote).toInt();
}

QString WasteCollect::collectedWasteHeading(const QDate &from, const QDate &to)
{
    return QStringLiteral("<h1 align=\"center\">Dział 4. Zbiorcze zestawienie danych o rodzajach i "
                          "ilościach zebranych odpadów</h1>")
            + SummaryMarkup::periodLine(from, to);
}

QString WasteCollect::collectedWasteQuery(const QDate &from, const QDate &to, bool collectionPoint)
{
    return filledIn(QStringLiteral(
                            "SELECT waste_id, sum(originWeight) as weightA, SUM(dryWeightA) as weightB "
                            "FROM industrial_wastes p WHERE ifnull(template,0)=0 AND waste_id is not null "
                            "AND industrialWasteOperationType_id IN (%3) "
                            "AND originDate between date('%1') and date('%2') group by waste_id"),
                    from.toString(Qt::ISODate), to.toString(Qt::ISODate),
                    collectionPoint ? QStringLiteral("2,8,9,10,11,15") : QStringLiteral("2,8,9,10,11"));
}

Document::PageList WasteCollect::prepare(const Values &values)
{
    // Read at every run: the user may change it between two documents.
    const bool collectionPoint = UserSettings::current().flag(UserSettings::CollectAlternative);
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    const bool sum = values.value(ParameterKeys::Sum).toBool();
    dateLastYear(from, to);

    QString markup = collectedWasteHeading(from, to) + SummaryMarkup::massDryMassTableHead();
    // A mass of null sums is written as 0.
    const RecoveryTablePieces::WasteMasses rows = RecoveryTablePieces::wasteMassRows(
            collectedWasteQuery(from, to, collectionPoint), to.year(), true);
    markup += rows.markup;
    if (sum)
        markup += RecoveryTablePieces::colonSumRow(
                {quantityText(rows.massTotal, true), quantityText(rows.dryMassTotal, true)});
    markup += TableMarkup::tableClose();
    if (rows.count == 0)
        return PageList();
    return {Page(QStringLiteral("Dokument"), markup)};
}
