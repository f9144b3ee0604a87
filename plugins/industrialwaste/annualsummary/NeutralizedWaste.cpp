#include "NeutralizedWaste.h"
#include "Paragraph.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "SummaryMarkup.h"
#include "summarytables/FirstWastes.h"
#include "summarytables/RecoveryTablePieces.h"

#include "TableMarkup.h"
#include "RegisterKinds.h"

QString NeutralizedWaste::name() const
{
    return QStringLiteral("Dział  6. Rodzaje i ilości unieszkodliwionych odpadów");
}

Document::FormGroups NeutralizedWaste::formGroups() const
{
    return WasteForm::Period | WasteForm::Options | WasteForm::SumOption |
            WasteForm::AnnualReportNote | WasteForm::PreviousYearNote;
}

QString NeutralizedWaste::neutralizedWasteHeading(const QDate &from, const QDate &to)
{
    return Paragraph().heading(1).align(Paragraph::Align::Center).text(
            QStringLiteral("Dział 6. Zbiorcze zestawienie danych o rodzajach "
                          "i ilościach unieszkodliwionych odpadów"))
            + SummaryMarkup::periodLine(from, to);
}

QString NeutralizedWaste::neutralizedTableHeadA(const QString &caption)
{
    return SummaryMarkup::processTableHead(caption, QStringLiteral("Proces unieszkodliwiania D"));
}

QString NeutralizedWaste::neutralizedTableHeadB(const QString &caption)
{
    return SummaryMarkup::processTableHead7(caption, QStringLiteral("Proces unieszkodliwiania"),
                                            QStringLiteral("D"));
}

QString NeutralizedWaste::neutralizedWasteQuery(int type, int process, const QDate &from,
                                                const QDate &to, bool outside, const FirstWastes &wastes)
{
    return RecoveryTablePieces::methodSumSql(
            QStringLiteral("(g.industrialWasteManagementType_id=%1 or "
                           "(g.industrialWasteManagementType_id=")
                                   + sqlId(Register::ManagementType::Storage)
                                   + QStringLiteral(" and g.neutralizationMethod_id=%2))"),
            type, process, from, to, outside, wastes);
}

FirstWastes::Reads NeutralizedWaste::reads() const
{
    // Its first table: disposal, or a process of the kind D.
    return RecoveryTablePieces::methodReads({3, 7});
}

int NeutralizedWaste::page(const Values &values, const FirstWastes &wastes, QString &markup) const
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    const bool sum = values.value(ParameterKeys::Sum).toBool() && !wastes.first();
    dateLastYear(from, to);

    markup = neutralizedWasteHeading(from, to);
    int rows = 0;
    for (const bool outside : {false, true}) {
        markup += outside ? neutralizedTableHeadB(QStringLiteral(
                          "Tabela B. Zbiorcze zestawienie danych o rodzajach i ilościach "
                          "unieszkodliwionych odpadów poza instalacjami i urządzeniami"))
                          : neutralizedTableHeadA(QStringLiteral(
                                  "Tabela A. Zbiorcze zestawienie danych o rodzajach i ilościach "
                                  "unieszkodliwionych odpadów w instalacjach lub urządzeniach"));
        const QList<RecoveryTablePieces::MethodSum> sums = RecoveryTablePieces::methodSums(
                neutralizedWasteQuery(3, 29, from, to, outside, wastes), to.year());
        // Outside installations the summed ordinal numbers are written as a mass.
        std::function<QVariant(const RecoveryTablePieces::MethodSum &)> seventh;
        if (outside)
            seventh = [](const RecoveryTablePieces::MethodSum &row) { return quantityText(row.number, true); };
        markup += RecoveryTablePieces::methodRows(sums, sum, seventh, true);
        markup += TableMarkup::tableClose();
        rows += int(sums.size());
        // The page's next table follows the rows of every waste.
        if (!wastes.whole())
            break;
    }
    return rows;
}
