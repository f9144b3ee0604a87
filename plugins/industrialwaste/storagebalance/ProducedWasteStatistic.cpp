#include "ProducedWasteStatistic.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "annualsummary/SummaryMarkup.h"
#include "Paragraph.h"
#include "summarytables/FirstWastes.h"
#include "summarytables/RecoveryTablePieces.h"

#include "TableCell.h"
#include "TableMarkup.h"

ProducedWasteStatistic::ProducedWasteStatistic(const Side &side)
    : m_side(side)
{
}

QString ProducedWasteStatistic::name() const
{
    return QString::fromUtf8(m_side.title);
}

Document::FormGroups ProducedWasteStatistic::formGroups() const
{
    return WasteForm::Period;
}

QString ProducedWasteStatistic::producedWasteHeading(const QDate &from, const QDate &to) const
{
    const QString period = onlyYear(from, to) != 0
            ? filledIn(QStringLiteral("Informacja za rok: %1"), from.year())
            : filledIn(QStringLiteral("Informacja wygenerowana za okres: od %1 do %2"), from, to);
    return Paragraph().heading(1).align(Paragraph::Align::Center).text(QString::fromUtf8(m_side.heading))
            + Paragraph().spacingAbove(15).spacingBelow(15).align(Paragraph::Align::Right).text(period);
}

QString ProducedWasteStatistic::producedWasteTableHead() const
{
    TableCell caption = TableCell::label().width(100).alignText(TableCell::Align::Left);
    caption.boldText();
    const QString captionCell
            = caption.holding(QLatin1Char(' ') + caption.paragraph(QString::fromUtf8(m_side.caption)));
    return TableMarkup::tableOpen() + TableMarkup::headRows(TableMarkup::row(captionCell))
            + TableMarkup::tableClose()
            + SummaryMarkup::massDryMassTableHead(QStringLiteral("Masa wytworzonych odpadów [Mg]"));
}

int ProducedWasteStatistic::page(const Values &values, const FirstWastes &wastes, QString &markup) const
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateLastYear(from, to);

    const RecoveryTablePieces::WasteMasses rows = RecoveryTablePieces::wasteMassRows(
            RecoveryTablePieces::recordMassSql(QStringLiteral("5"), from, to,
                                               QStringLiteral(" AND ") + QString::fromUtf8(m_side.installation),
                                               wastes),
            to.year());
    if (rows.count == 0)
        return 0;

    markup = producedWasteHeading(from, to) + producedWasteTableHead() + rows.markup;
    if (!wastes.first()) {
        markup += RecoveryTablePieces::totalRowWithoutProcess(quantityText(rows.massTotal),
                                                              quantityText(rows.dryMassTotal));
    }
    markup += TableMarkup::tableClose();
    return rows.count;
}
