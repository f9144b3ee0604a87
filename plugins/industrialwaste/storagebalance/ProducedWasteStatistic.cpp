/*
 * Writes the page of produced waste that both sides share. typedPage settles the period, then
 * writes the heading, the caption's table and the head of the main table, and hands the side's
 * installation condition to the query behind the rows. producedWasteTableHead leaves the main
 * table open, so the rows and the total must follow it before typedPage ends the table.
 */
#include "ProducedWasteStatistic.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "annualsummary/SummaryMarkup.h"
#include "Paragraph.h"
#include "summarytables/FirstWastes.h"
#include "summarytables/RecoveryTablePieces.h"

#include "PageContent.h"
#include "TableCell.h"

// m_side copies the pointers and not the texts, so the four strings must outlive the document, as
// string literals do.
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

void ProducedWasteStatistic::producedWasteHeading(PageContent &page, const QDate &from, const QDate &to) const
{
    const QString period = onlyYear(from, to) != 0
            ? filledIn(QStringLiteral("Informacja za rok: %1"), from.year())
            : filledIn(QStringLiteral("Informacja wygenerowana za okres: od %1 do %2"), from, to);
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center), QString::fromUtf8(m_side.heading));
    page.paragraph(Paragraph().spacingAbove(15).spacingBelow(15).align(Paragraph::Align::Right), period);
}

void ProducedWasteStatistic::producedWasteTableHead(PageContent &page) const
{
    TableCell caption = TableCell::label().width(100).alignText(TableCell::Align::Left);
    caption.boldText();
    page.beginTable();
    page.beginRow(PageContent::HeadRow);
    page.beginCell(caption);
    page.cellParagraph(caption, QString::fromUtf8(m_side.caption));
    page.endCell();
    page.endRow();
    page.endTable();
    SummaryMarkup::massDryMassTableHead(page, QStringLiteral("Masa wytworzonych odpadów [Mg]"));
}

int ProducedWasteStatistic::typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    // Must come before the heading, the query and to.year(), which all use the dates as they stand
    // after this call.
    dateLastYear(from, to);

    producedWasteHeading(content, from, to);
    producedWasteTableHead(content);
    const RecoveryTablePieces::WasteMasses rows = RecoveryTablePieces::wasteMassRows(
            content,
            RecoveryTablePieces::recordMassSql(QStringLiteral("5"), from, to,
                                               QStringLiteral(" AND ") + QString::fromUtf8(m_side.installation),
                                               wastes),
            to.year());
    // Without rows there is no page: the heading and the table begun above are dropped once 0 is
    // returned.
    if (rows.count == 0)
        return 0;

    if (!wastes.first()) {
        RecoveryTablePieces::totalRowWithoutProcess(content, quantityText(rows.massTotal),
                                                    quantityText(rows.dryMassTotal));
    }
    content.endTable();
    return rows.count;
}
