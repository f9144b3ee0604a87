/*
 * Lays out a party's address as one table of five columns: a title row across the full width, a
 * row of five captioned cells, and a row of four whose first cell is wider. Rows and cells are
 * written strictly in order, each row closed before the next begins.
 */
#include "AddressBlock.h"

#include "PageContent.h"
#include "TableCell.h"

void AddressBlock::write(PageContent &page, const QString &title, const QVariant &voivodeship,
                         const QVariant &commune, const QVariant &locality, const QVariant &phone,
                         const QVariant &fax, const QVariant &street, const QVariant &house, const QVariant &flat,
                         const QVariant &postcode)
{
    // Five cells of width 20 make 100, so the second row sets equal columns.
    const TableCell field = TableCell().width(20);
    page.beginTable();
    page.beginRow();
    page.cell(TableCell().align(TableCell::Align::Center).colSpan(5).boldText(), title);
    page.endRow();
    page.beginRow();
    page.captionedCell(field, QStringLiteral("Województwo"), voivodeship);
    page.captionedCell(field, QStringLiteral("Gmina"), commune);
    page.captionedCell(field, QStringLiteral("Miejscowość"), locality);
    page.captionedCell(field, QStringLiteral("Telefon służbowy"), phone);
    page.captionedCell(field, QStringLiteral("Faks służbowy"), fax);
    page.endRow();
    page.beginRow();
    // The street spans two columns, so 2 + 1 + 1 + 1 fills the five.
    page.captionedCell(TableCell().colSpan(2), QStringLiteral("Ulica"), street);
    page.captionedCell(TableCell(), QStringLiteral("Nr domu"), house);
    page.captionedCell(TableCell(), QStringLiteral("Nr lokalu"), flat);
    page.captionedCell(TableCell(), QStringLiteral("Kod pocztowy"), postcode);
    page.endRow();
    page.endTable();
}
