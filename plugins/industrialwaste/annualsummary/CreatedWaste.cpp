#include "CreatedWaste.h"

#include "documents/FormGroups.h"
#include "documents/ParameterKeys.h"

#include "SummaryMarkup.h"
#include "summarytables/RecoveryTablePieces.h"

#include "Markup.h"
#include "Sql.h"
#include "TableMarkup.h"

QString CreatedWaste::name() const
{
    return QStringLiteral("Dział  2. Rodzaje i ilości wytworzonych odpadów");
}

int CreatedWaste::formGroups() const
{
    return (FormGroups::Period | FormGroups::Options | FormGroups::SumOption |
            FormGroups::Installations | FormGroups::AnnualReportNote |
            FormGroups::PreviousYearNote).toInt();
}

QString CreatedWaste::header(const QDate &from, const QDate &to)
{
    return QStringLiteral("<h1 align=\"center\">Dział 2.\tZbiorcze zestawienie danych o rodzajach "
                          "i ilościach wytworzonych odpadów</h1>")
            + SummaryMarkup::periodLine(from, to);
}

Document::PageList CreatedWaste::prepare(const Values &values)
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    const bool sum = values.value(ParameterKeys::Sum).toBool();
    const QList<int> installations
            = ParameterKeys::idsOf(values, ParameterKeys::Installations);

    const QString filter = installations.isEmpty()
            ? QString()
            : filledIn(QStringLiteral("AND installationWhichProducesWastes_id IN(%1) "), Sql::idList(installations));

    dateLastYear(from, to);

    QString markup = header(from, to) + SummaryMarkup::massDryMassTableHead();

    const QString statement = filledIn(
            QStringLiteral(
                    "SELECT waste_id, sum(originWeight) as weightA, SUM(dryWeightA) as weightB "
                    "FROM industrial_wastes p WHERE ifnull(p.template,0)=0 AND waste_id is not null "
                    "AND industrialWasteOperationType_id IN (5) "
                    "AND originDate between date('%1') and date('%2') %3 group by waste_id"),
            from.toString(Qt::ISODate), to.toString(Qt::ISODate), filter);
    const RecoveryTablePieces::WasteMasses rows
            = RecoveryTablePieces::wasteMassRows(statement, to.year());
    if (rows.count == 0)
        return PageList();

    markup += rows.markup;
    if (sum) {
        markup += RecoveryTablePieces::colonSumRow(
                {quantityText(rows.massTotal, false), quantityText(rows.dryMassTotal, false)});
    }
    markup += TableMarkup::tableClose();

    if (!installations.isEmpty()) {
        markup += QStringLiteral("<p bold=\"1\">\n\nInstalacje wytwarzające odpady: </p>");
        for (const int id : installations) {
            markup += filledIn(QStringLiteral("<p>%1</p>"),
                               Markup::escape(
                                       installationWhichProducesWastes(id).value(QStringLiteral("name"))));
        }
    }
    return {Page(QStringLiteral("Dokument"), markup)};
}
