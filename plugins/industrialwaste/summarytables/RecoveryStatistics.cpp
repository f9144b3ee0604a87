/*
 * Builds the page of a recovery statistic for a period. The subclass's marks go into one
 * condition, RecoveryTablePieces turns it into a statement and reads the sums, and the page is
 * written in order: heading, table head, rows, total. The same path serves the whole page and a
 * head of first wastes.
 */
#include "RecoveryStatistics.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "FirstWastes.h"
#include "RecoveryTablePieces.h"
#include "annualsummary/SummaryMarkup.h"

#include "PageContent.h"
#include "RegisterKinds.h"

Document::FormGroups RecoveryStatistics::formGroups() const
{
    return WasteForm::Period;
}

QString RecoveryStatistics::recycledStatQuery(const QDate &from, const QDate &to, const FirstWastes &wastes) const
{
    // Type %1 counts under any method, the storage type under method %2 alone; methodSumSql below
    // fills them with 4 and 13. marks() is joined by "and" in both branches, so a text with an
    // "or" in it needs its own parentheses.
    const QString condition = QStringLiteral("(g.industrialWasteManagementType_id=%1 and ") + marks()
           
                    + QStringLiteral(" or (g.industrialWasteManagementType_id=")
                    + sqlId(Register::ManagementType::Storage)
                    + QStringLiteral(" and "
                             "g.neutralizationMethod_id=%2 and ")
            + marks() + QStringLiteral("))");
    return RecoveryTablePieces::methodSumSql(condition, 4, 13, from, to, false, wastes);
}

FirstWastes::Reads RecoveryStatistics::reads() const
{
    // Recovery, or a process of the kind R.
    return RecoveryTablePieces::methodReads({4, 7});
}

bool RecoveryStatistics::pageWithoutRows() const
{
    return true;
}

int RecoveryStatistics::typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    // Comes before the statement, the heading and the year of the kinds, which all use the dates
    // it leaves.
    dateLastYear(from, to);

    const QList<RecoveryTablePieces::MethodSum> sums
            = RecoveryTablePieces::methodSums(recycledStatQuery(from, to, wastes), to.year());
    SummaryMarkup::sectionHeading(content, heading(), from, to);
    RecoveryTablePieces::recoveryProcessTableHead(content, QString());
    RecoveryTablePieces::methodRows(content, sums, false);
    // A head's sums cover its first wastes alone, so they are not the table's total.
    if (!wastes.first()) {
        RecoveryTablePieces::totalRow(content, quantityText(RecoveryTablePieces::massTotal(sums)),
                                      quantityText(RecoveryTablePieces::dryMassTotal(sums)));
    }
    content.endTable();
    return int(sums.size());
}
