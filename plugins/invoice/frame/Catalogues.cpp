/*
 * Lists the two catalogues and builds the editor for an index; the order of the names and the
 * cases must agree.
 */
#include "Catalogues.h"

#include "invoices/InvoiceBankAccounts.h"

#include "Owners.h"

Catalogues::Catalogues(QWidget *parent)
    : CatalogueSwitcher(parent)
{
    setCatalogues({ tr("Numery kont"), tr("Posiadacze odpadów") });
}

QWidget *Catalogues::createEditor(int index) const
{
    switch (index) {
    case 0:
        return new InvoiceBankAccounts(nullptr);
    case 1:
        return new Owners(nullptr);
    default:
        return nullptr;
    }
}
