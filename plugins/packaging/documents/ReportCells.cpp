#include "ReportCells.h"

#include "Document.h"
#include "HouseNumber.h"
#include "Markup.h"

QString ReportCells::companyCell(const QString &label, const QVariant &name, const QVariant &street,
                                 const QVariant &house, const QVariant &flat, const QVariant &postcode,
                                 const QVariant &city)
{
    const QString number =
            HouseNumber::join(Markup::escape(house.toString()), Markup::escape(flat.toString()));
    return Document::filledIn(QStringLiteral("<td colspan=\"2\"><p>%1</p><p>%2\n%3 %4\n%5 %6</p></td>"), label,
                              Markup::escape(name), Markup::escape(street), number, Markup::escape(postcode),
                              Markup::escape(city));
}

QString ReportCells::regonCell(const QVariant &regon)
{
    return Document::filledIn(QStringLiteral("<td align=\"left\" width=\"25%\"><p>Numer identyfikacyjny REGON jednostki "
                                             "sprawozdawczej:</p><p>%1</p></td>"),
                              Markup::escape(regon));
}

QString ReportCells::phoneCell(const QVariant &phone)
{
    return Document::filledIn(QStringLiteral("<td align=\"left\" width=\"25%\"><p>Telefon/fax:</p><p>%1</p></td>"),
                              Markup::escape(phone));
}
