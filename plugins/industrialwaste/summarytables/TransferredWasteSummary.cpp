#include "TransferredWasteSummary.h"
#include "Paragraph.h"

#include "documents/WasteForm.h"

#include "FirstWastes.h"
#include "RecoveryTablePieces.h"
#include "transfercards/Consignments.h"
#include "annualsummary/SummaryMarkup.h"

#include "PageContent.h"
#include "RegisterKinds.h"

Document::FormGroups TransferredWasteSummary::formGroups() const
{
    return WasteForm::Period | WasteForm::PeriodChoices;
}

QString TransferredWasteSummary::closing() const
{
    return QString();
}

QString TransferredWasteSummary::transferredWasteQuery(int mark, const QDate &from,
                                                       const QDate &to, const FirstWastes &wastes)
{
    // The first alternative names the mark itself, the second takes it as a
    // value: both select the transfers with that mark.
    const QString condition = QStringLiteral("(g.industrialWasteManagementType_id=%1 and g.extraC=")
            + QString::number(mark)
           
                    + QStringLiteral(" or (g.industrialWasteManagementType_id=")
                    + sqlId(Register::ManagementType::Transfer)
                    + QStringLiteral(" and g.extraC=%2 ))");
    return RecoveryTablePieces::methodSumSql(condition, 1, mark, from, to, false, wastes);
}

FirstWastes::Reads TransferredWasteSummary::reads() const
{
    // The transfers.
    return RecoveryTablePieces::methodReads({1});
}

bool TransferredWasteSummary::pageWithoutRows() const
{
    return true;
}

int TransferredWasteSummary::typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const
{
    // The period of the quick choices, then the previous calendar year
    // where a date is still invalid.
    QDate from;
    QDate to;
    Consignments::period(values, from, to);
    dateLastYear(from, to);

    SummaryMarkup::sectionHeading(content, heading(), from, to);
    content.paragraph(Paragraph().heading(2), QString());
    content.beginTable();
    SummaryMarkup::wasteHeadRows(content, 50);
    const QList<RecoveryTablePieces::MethodSum> sums
            = RecoveryTablePieces::methodSums(transferredWasteQuery(mark(), from, to, wastes), to.year());
    int number = 1;
    // The process is not shown: a waste handed over under two processes
    // stands on two rows.
    for (const RecoveryTablePieces::MethodSum &row : sums) {
        SummaryMarkup::wasteMassRow(content, number, row.code, row.kind, quantityText(row.mass, true),
                                    quantityText(row.dryMass, true));
        ++number;
    }
    if (!wastes.first()) {
        RecoveryTablePieces::totalRowWithoutProcess(content, quantityText(RecoveryTablePieces::massTotal(sums)),
                                                    quantityText(RecoveryTablePieces::dryMassTotal(sums)));
    }
    content.endTable();
    if (!wastes.first() && !closing().isEmpty())
        content.paragraph(Paragraph().italic(), closing());
    return int(sums.size());
}
