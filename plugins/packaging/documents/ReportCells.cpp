#include "ReportCells.h"

#include "Document.h"
#include "HouseNumber.h"
#include "Markup.h"
#include "PageContent.h"
#include "TableCell.h"

QString ReportCells::companyCell(const QString &label, const QVariant &name, const QVariant &street,
                                 const QVariant &house, const QVariant &flat, const QVariant &postcode,
                                 const QVariant &city)
{
    const QString number =
            HouseNumber::join(Markup::escape(house.toString()), Markup::escape(flat.toString()));
    const TableCell cell = TableCell().colSpan(2);
    return cell.holding(cell.paragraph(label)
                        + cell.paragraph(Document::filledIn(QStringLiteral("%1\n%2 %3\n%4 %5"), Markup::escape(name),
                                                            Markup::escape(street), number, Markup::escape(postcode),
                                                            Markup::escape(city))));
}

QString ReportCells::regonCell(const QVariant &regon)
{
    return sideCell().captioned(QStringLiteral("Numer identyfikacyjny REGON jednostki sprawozdawczej:"), regon);
}

QString ReportCells::phoneCell(const QVariant &phone)
{
    return sideCell().captioned(QStringLiteral("Telefon/fax:"), phone);
}

TableCell ReportCells::sideCell()
{
    return TableCell().align(TableCell::Align::Left).width(25);
}

void ReportCells::companyCell(PageContent &page, const QString &label, const QVariant &name, const QVariant &street,
                              const QVariant &house, const QVariant &flat, const QVariant &postcode,
                              const QVariant &city)
{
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
