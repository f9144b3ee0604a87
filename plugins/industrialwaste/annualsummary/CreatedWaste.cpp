#include "CreatedWaste.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "Paragraph.h"
#include "SummaryMarkup.h"
#include "summarytables/FirstWastes.h"
#include "summarytables/RecoveryTablePieces.h"

#include "Markup.h"
#include "Sql.h"
#include "TableMarkup.h"

QString CreatedWaste::name() const
{
    return QStringLiteral("Dział  2. Rodzaje i ilości wytworzonych odpadów");
}

Document::FormGroups CreatedWaste::formGroups() const
{
    return WasteForm::Period | WasteForm::Options | WasteForm::SumOption |
            WasteForm::Installations | WasteForm::AnnualReportNote |
            WasteForm::PreviousYearNote;
}

QString CreatedWaste::header(const QDate &from, const QDate &to)
{
    return Paragraph().heading(1).align(Paragraph::Align::Center).text(
            QStringLiteral("Dział 2.\tZbiorcze zestawienie danych o rodzajach "
                          "i ilościach wytworzonych odpadów"))
            + SummaryMarkup::periodLine(from, to);
}

int CreatedWaste::page(const Values &values, const FirstWastes &wastes, QString &markup) const
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    const bool sum = values.value(ParameterKeys::Sum).toBool();
    const QList<int> installations
            = ParameterKeys::idsOf(values, ParameterKeys::Installations);

    const QString filter = installations.isEmpty()
            ? QString()
            : QStringLiteral(" AND installationWhichProducesWastes_id IN(%1)").arg(Sql::idList(installations));

    dateLastYear(from, to);

    const RecoveryTablePieces::WasteMasses rows = RecoveryTablePieces::wasteMassRows(
            RecoveryTablePieces::recordMassSql(QStringLiteral("5"), from, to, filter, wastes), to.year());
    if (rows.count == 0)
        return 0;

    markup = header(from, to) + SummaryMarkup::massDryMassTableHead() + rows.markup;
    if (sum && !wastes.first()) {
        markup += RecoveryTablePieces::colonSumRow(
                {quantityText(rows.massTotal), quantityText(rows.dryMassTotal)});
    }
    markup += TableMarkup::tableClose();

    if (!installations.isEmpty() && !wastes.first()) {
        markup += Paragraph().bold().text(QStringLiteral("\n\nInstalacje wytwarzające odpady: "));
        for (const int id : installations)
            markup += Paragraph().value(installationWhichProducesWastes(id).value(QStringLiteral("name")));
    }
    return rows.count;
}
