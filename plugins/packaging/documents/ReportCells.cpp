/*
 * Writes the company's header cells with PageContent::captionedCell(), one cell for each call, so
 * the caller must have begun a row and makes the calls in printing order. The REGON and phone
 * cells share the layout from sideCell().
 */
#include "ReportCells.h"

#include "Document.h"
#include "HouseNumber.h"
#include "PageContent.h"
#include "TableCell.h"

TableCell ReportCells::sideCell()
{
    return TableCell().align(TableCell::Align::Left).width(25);
}

void ReportCells::companyCell(PageContent &page, const QString &label, const QVariant &name, const QVariant &street,
                              const QVariant &house, const QVariant &flat, const QVariant &postcode,
                              const QVariant &city)
{
    // The values follow the numbered places: name, street, joined house and flat, postcode, city.
    page.captionedCell(TableCell().colSpan(2), label,
                       Document::filledIn(QStringLiteral("%1\n%2 %3\n%4 %5"), name, street,
                                          HouseNumber::join(house.toString(), flat.toString()), postcode, city));
}

void ReportCells::regonCell(PageContent &page, const QVariant &regon)
{
    page.captionedCell(sideCell(), QStringLiteral("Numer identyfikacyjny REGON jednostki sprawozdawczej:"), regon);
}

void ReportCells::phoneCell(PageContent &page, const QVariant &phone)
{
    page.captionedCell(sideCell(), QStringLiteral("Telefon/fax:"), phone);
}
