#pragma once

#include "TableCell.h"

#include <QString>
#include <QVariant>

class PageContent;

// The company's cells of the header tables of the packaging reports,
// written into a typed page's row (texts as they print); house and flat
// numbers are joined by one slash.
class ReportCells
{
public:
    // The company cell over two columns: the label, then the name, the street
    // with the house and flat numbers, and the postcode with the city, one
    // line each.
    static void companyCell(PageContent &page, const QString &label, const QVariant &name, const QVariant &street,
                            const QVariant &house, const QVariant &flat, const QVariant &postcode,
                            const QVariant &city);
    // The cell of the company's REGON number.
    static void regonCell(PageContent &page, const QVariant &regon);
    // The cell "Telefon/fax:" with the phone number alone.
    static void phoneCell(PageContent &page, const QVariant &phone);
    // The cell of the REGON and of the phone: a quarter of the width, its
    // texts on the left.
    static TableCell sideCell();
};
