/*
 * Prints one table of mass and dry mass per waste, summed over the records of the accepting
 * operation types. The user's setting is read first, since it decides which types the query takes;
 * the dates are settled next, and wasteMassRows then writes the rows and returns their count and
 * totals. A count of 0 means no page in WasteSumsDocument::entries.
 */
#include "WasteCollect.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "FirstWastes.h"
#include "RecoveryTablePieces.h"
#include "annualsummary/SummaryMarkup.h"

#include "PageContent.h"
#include "UserSettings.h"

QString WasteCollect::name() const
{
    return QStringLiteral("Dział  4. Rodzaje i ilości zebranych odpadów");
}

Document::FormGroups WasteCollect::formGroups() const
{
    return WasteForm::Period | WasteForm::Options | WasteForm::SumOption |
            WasteForm::AnnualReportNote | WasteForm::PreviousYearNote;
}

QString WasteCollect::collectedWasteQuery(const QDate &from, const QDate &to, bool collectionPoint,
                                          const FirstWastes &wastes)
{
    // Type 15 is the collection point. Without it a waste accepted just there has no row at all,
    // and a waste also accepted otherwise keeps the smaller mass.
    return RecoveryTablePieces::recordMassSql(
            collectionPoint ? QStringLiteral("2,8,9,10,11,15") : QStringLiteral("2,8,9,10,11"), from, to, QString(),
            wastes);
}

int WasteCollect::typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const
{
    // Read at every run: the user may change it between two documents.
    const bool collectionPoint = UserSettings::current().flag(UserSettings::CollectAlternative);
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    const bool sum = values.value(ParameterKeys::Sum).toBool();
    dateLastYear(from, to);

    SummaryMarkup::sectionHeading(content,
                                  QStringLiteral("Dział 4. Zbiorcze zestawienie danych o rodzajach i "
                                                 "ilościach zebranych odpadów"),
                                  from, to);
    SummaryMarkup::massDryMassTableHead(content);
    // A mass of null sums is written as 0.
    const RecoveryTablePieces::WasteMasses rows = RecoveryTablePieces::wasteMassRows(
            content, collectedWasteQuery(from, to, collectionPoint, wastes), to.year(), true);
    if (rows.count == 0)
        return 0;
    // The totals would cover part of the table on a page of the first wastes, so none are written
    // there.
    if (sum && !wastes.first())
        RecoveryTablePieces::colonSumRow(content, {quantityText(rows.massTotal), quantityText(rows.dryMassTotal)});
    content.endTable();
    return rows.count;
}
