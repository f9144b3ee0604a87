#include "RecoveryStatistics.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "FirstWastes.h"
#include "RecoveryTablePieces.h"
#include "annualsummary/SummaryMarkup.h"

#include "TableMarkup.h"
#include "RegisterKinds.h"

Document::FormGroups RecoveryStatistics::formGroups() const
{
    return WasteForm::Period;
}

QString RecoveryStatistics::recycledStatHeading(const QDate &from, const QDate &to) const
{
    return heading() + SummaryMarkup::periodLine(from, to);
}

QString RecoveryStatistics::recycledStatQuery(const QDate &from, const QDate &to, const FirstWastes &wastes) const
{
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

int RecoveryStatistics::page(const Values &values, const FirstWastes &wastes, QString &markup) const
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateLastYear(from, to);

    const QList<RecoveryTablePieces::MethodSum> sums
            = RecoveryTablePieces::methodSums(recycledStatQuery(from, to, wastes), to.year());
    markup = recycledStatHeading(from, to) + RecoveryTablePieces::recoveryProcessTableHead(QString())
            + RecoveryTablePieces::methodRows(sums, false);
    if (!wastes.first()) {
        markup += RecoveryTablePieces::totalRow(quantityText(RecoveryTablePieces::massTotal(sums)),
                                                quantityText(RecoveryTablePieces::dryMassTotal(sums)));
    }
    markup += TableMarkup::tableClose();
    return int(sums.size());
}
