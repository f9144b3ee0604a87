/*
 * Makes a one-page document that sums accepted waste by waste id over a period. entries settles
 * the dates, writes the heading and the holder's table, opens the list table, prints a row for
 * each waste the grouped query returns and closes the table. The helpers append to the same
 * PageContent, so the order of the calls is the order on the page. What sets one list apart, from
 * its titles to the operation type and the total row, is read from m_kind.
 */
#include "AcceptedWasteList.h"
#include "Paragraph.h"

#include "documents/ParameterKeys.h"
#include "storagebalance/CompanyHolder.h"
#include "storagebalance/MethodMarkup.h"
#include "summarytables/RecoveryTablePieces.h"
#include "transfercards/Consignments.h"

#include "CellRow.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "PrintedSum.h"
#include "Sql.h"
#include "TableCell.h"

#include <QSqlQuery>

AcceptedWasteList::AcceptedWasteList(const Kind &kind)
    : m_kind(kind)
{
}

QString AcceptedWasteList::name() const
{
    return QString::fromUtf8(m_kind.title);
}

Document::FormGroups AcceptedWasteList::formGroups() const
{
    return m_kind.editor;
}

void AcceptedWasteList::acceptedWasteHeaderTable(PageContent &page, const QVariant &holderName,
                                                 const QVariant &address, const QVariant &bdoNumber,
                                                 const QVariant &phone, const QDate &from, const QDate &to) const
{
    const TableCell shade = TableCell().background(m_kind.grey).boldText();
    const TableCell half = TableCell().width(50);
    page.beginTable();
    page.beginRow();
    page.cell(shade, QString::fromUtf8(m_kind.caption));
    page.cell(shade, QStringLiteral("od ") + valueText(from) + QStringLiteral(" do ") + valueText(to));
    page.endRow();
    page.beginRow();
    page.captionedCell(half, QStringLiteral("Posiadacz odpadów"), holderName);
    page.captionedCell(half, QStringLiteral("Adres"), address);
    page.endRow();
    page.beginRow();
    page.cell(TableCell(), QString::fromUtf8(m_kind.bdoLabel) + valueText(bdoNumber));
    page.cell(TableCell(), QStringLiteral("Telefon/fax ") + valueText(phone));
    page.endRow();
    page.endTable();
}

void AcceptedWasteList::wasteWeightTableHead(PageContent &page) const
{
    // The base style is copied for each column, so a width set on one copy leaves the others
    // alone. The widths 7, 13, 65 and 15 add up to 100, so widening one column means narrowing
    // another. Rows added later supply their cells in this same order.
    const TableCell head = TableCell().background(m_kind.grey).boldText().alignText(TableCell::Align::Center);
    page.beginTable();
    page.beginRow(PageContent::HeadRow);
    page.cell(TableCell(head).width(7), QStringLiteral("Lp."));
    page.cell(TableCell(head).width(13), QStringLiteral("Kod odpadu"));
    page.cell(TableCell(head).width(65), QStringLiteral("Rodzaj odpadu"));
    page.cell(TableCell(head).width(15), QStringLiteral("Masa [Mg]"));
    page.endRow();
}

PageEntries AcceptedWasteList::entries(const Values &values)
{
    // Goes into the WHERE clause right after a complete condition, so it has to be empty or begin
    // with its own AND.
    const QString filter = Consignments::wasteFilter(values);
    QDate from;
    QDate to;
    if (m_kind.periodButtons) {
        Consignments::period(values, from, to);
    } else {
        // The dates are settled in place before the header and the query use them, so the printed
        // period is the one counted.
        from = values.value(ParameterKeys::DateFrom).toDate();
        to = values.value(ParameterKeys::DateTo).toDate();
        dateYear(from, to);
    }

    const QSqlRecord holder = Document::company();
    PageContent page;
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center), QString::fromUtf8(m_kind.title));
    acceptedWasteHeaderTable(page, holder.value(QStringLiteral("baseName")), CompanyHolder::address(holder),
                             holder.value(QStringLiteral("baseNumber1")), holder.value(QStringLiteral("basePhone")),
                             from, to);
    wasteWeightTableHead(page);

    // An open period (a date missing) compares with an empty date and
    // finds nothing.
    const QString statement = filledIn(
            QStringLiteral("SELECT o.waste_id as waste_id, SUM(o.originWeight) as weight "
                           "FROM industrial_wastes o WHERE ifnull(o.template,0) =0 %3 "
                           "AND o.waste_id not null AND o.originDate between date('%1') "
                           "AND date('%2') AND o.industrialWasteOperationType_id = %4 "
                           "GROUP BY waste_id"),
            from.toString(Qt::ISODate), to.toString(Qt::ISODate), filter, m_kind.operationType);
    // The total of the masses as their rows print them.
    PrintedSum total = PrintedSum::ofMasses();
    // BETWEEN includes both ends: for a period of 1 to 31 January, a record dated 31 January
    // counts. If the query fails or finds nothing, the page still comes out with its header and an
    // empty list.
    QSqlQuery query;
    if (Sql::exec(query, statement)) {
        for (int number = 1; Sql::next(query); ++number) {
            // The grouped query yields just the id and the sum, so the code and name are looked up
            // row by row.
            const QSqlRecord waste = Document::waste(query.value(0).toInt());
            MethodMarkup::wasteWeightRow(page, number, waste.value(QStringLiteral("code")),
                                         waste.value(QStringLiteral("name")), quantityText(query.value(1), true));
            total.add(query.value(1));
        }
    }
    // Stands outside the query's branch, so a list without rows still gets its total row.
    if (m_kind.totalRow) {
        CellRow::write(page, RecoveryTablePieces::totalCells({quantityText(total.value())}));
    }
    page.endTable();
    PageEntries pages;
    pages.append(QStringLiteral("Dokument"), page.takeBody());
    return pages;
}
