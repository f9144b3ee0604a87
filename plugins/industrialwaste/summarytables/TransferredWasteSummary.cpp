#include "TransferredWasteSummary.h"

#include "RecoveryTablePieces.h"
#include "annualsummary/SummaryMarkup.h"

#include "TableMarkup.h"

int TransferredWasteSummary::editor() const
{
    return 0x1F000020;
}

QString TransferredWasteSummary::closing() const
{
    return QString();
}

void TransferredWasteSummary::settlePeriod(const Values &values, QDate &from, QDate &to)
{
    const struct
    {
        const char *key;
        void (*settle)(QDate &, QDate &);
    } shortcuts[] = {
            {"dsel1", &Document::dateLastYear}, {"dsel3", &Document::dateMonth},
            {"dsel4", &Document::dateLastMonth}, {"dsel2", &Document::dateYear},
            {"dsel5", &Document::dateToday},
    };
    for (const auto &shortcut : shortcuts) {
        if (values.value(QLatin1String(shortcut.key)).toBool())
            shortcut.settle(from, to);
    }
    dateLastYear(from, to);
}

QString TransferredWasteSummary::transferredWasteQuery(int mark, const QDate &from,
                                                       const QDate &to)
{
    // The first alternative names the mark itself, the second takes it as a
    // value: both select the transfers with that mark.
    const QString condition = QStringLiteral("(g.industrialWasteManagementType_id=%1 and g.extraC=")
            + QString::number(mark)
            + QStringLiteral(" or (g.industrialWasteManagementType_id=1 and g.extraC=%2 ))");
    return RecoveryTablePieces::methodSumSql(condition, 1, mark, from, to, false);
}

Document::PageList TransferredWasteSummary::prepare(const Values &values)
{
    QDate from = values.value(QStringLiteral("dateFrom")).toDate();
    QDate to = values.value(QStringLiteral("dateTo")).toDate();
    settlePeriod(values, from, to);

    QString markup = heading() + SummaryMarkup::periodLine(from, to)
            + QStringLiteral("<h2></h2>") + TableMarkup::tableOpen() + QStringLiteral("<tr>")
            + SummaryMarkup::wasteHeadCells(50) + QStringLiteral("</tr><tr>")
            + SummaryMarkup::massHeadCells() + QStringLiteral("</tr>");
    const QList<RecoveryTablePieces::MethodSum> sums
            = RecoveryTablePieces::methodSums(transferredWasteQuery(mark(), from, to), to.year());
    int number = 1;
    // The process is not shown: a waste handed over under two processes
    // stands on two rows.
    for (const RecoveryTablePieces::MethodSum &row : sums) {
        markup += SummaryMarkup::wasteMassRow(number, row.code, row.kind, d(row.mass, true),
                                              d(row.dryMass, true));
        ++number;
    }
    markup += RecoveryTablePieces::totalRowWithoutProcess(
                      d(RecoveryTablePieces::massTotal(sums), true),
                      d(RecoveryTablePieces::dryMassTotal(sums), true))
            + TableMarkup::tableClose() + closing();
    return {Page(QStringLiteral("Dokument"), markup)};
}
