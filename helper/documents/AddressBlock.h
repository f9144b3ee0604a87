#pragma once

#include "helper_global.h"

#include <QString>
#include <QVariant>

class PageContent;

// The address block of a party written into a typed page, as
// Document::address writes it as markup: a bold title over voivodeship,
// commune, locality, phone and fax, then street, house, flat and postcode.
class HELPER_EXPORT AddressBlock
{
public:
    // The block's table; the title as it prints.
    static void write(PageContent &page, const QString &title, const QVariant &voivodeship, const QVariant &commune,
                      const QVariant &locality, const QVariant &phone, const QVariant &fax, const QVariant &street,
                      const QVariant &house, const QVariant &flat, const QVariant &postcode);
};
