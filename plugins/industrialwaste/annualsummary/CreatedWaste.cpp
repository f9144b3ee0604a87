/*
 * Builds the table of produced wastes for a period, optionally narrowed to chosen installations.
 * The parameters become a period and an SQL condition, RecoveryTablePieces writes the rows and
 * returns their count and totals, and the sum row and the list of installations follow from these.
 */
#include "CreatedWaste.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "Paragraph.h"
#include "SummaryMarkup.h"
#include "summarytables/FirstWastes.h"
#include "summarytables/RecoveryTablePieces.h"

#include "PageContent.h"
#include "Sql.h"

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

// Returns the number of waste rows written, 0 when the period has none.
int CreatedWaste::typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    const bool sum = values.value(ParameterKeys::Sum).toBool();
    const QList<int> installations
            = ParameterKeys::idsOf(values, ParameterKeys::Installations);

    // Without chosen installations the condition is empty and wastes of all of them count. The
    // leading AND lets it be attached to an existing WHERE clause.
    const QString filter = installations.isEmpty()
            ? QString()
            : QStringLiteral(" AND installationWhichProducesWastes_id IN(%1)").arg(Sql::idList(installations));

    // Comes before the heading and the query, so that both use the same dates.
    dateLastYear(from, to);

    // The section heading and the line of the period: a whole calendar year
    // by its number, any other period by its two dates.
    SummaryMarkup::sectionHeading(content,
                                  QStringLiteral("Dział 2.\tZbiorcze zestawienie danych o rodzajach "
                                                 "i ilościach wytworzonych odpadów"),
                                  from, to);
    SummaryMarkup::massDryMassTableHead(content);
    const RecoveryTablePieces::WasteMasses rows = RecoveryTablePieces::wasteMassRows(
            content, RecoveryTablePieces::recordMassSql(QStringLiteral("5"), from, to, filter, wastes), to.year());
    if (rows.count == 0)
        return 0;

    // The sum row must be written while the table is still open. It needs the option and is left
    // out when wastes.first() holds, as is the list of installations below.
    if (sum && !wastes.first())
        RecoveryTablePieces::colonSumRow(content, {quantityText(rows.massTotal), quantityText(rows.dryMassTotal)});
    content.endTable();

    if (!installations.isEmpty() && !wastes.first()) {
        // The caption begins with two line feeds, as the page has always printed it.
        content.paragraph(Paragraph().bold(), QStringLiteral("\n\nInstalacje wytwarzające odpady: "));
        for (const int id : installations)
            content.paragraphValue(Paragraph(), installationWhichProducesWastes(id).value(QStringLiteral("name")));
    }
    return rows.count;
}
