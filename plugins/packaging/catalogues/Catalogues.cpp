/*
 * Names two catalogues and creates the editor for a given index; the order of the names must match
 * the cases in createEditor, and other indexes give null.
 */
#include "Catalogues.h"

#include "PackagingNeededLevels.h"
#include "PackagingProductionPrices.h"

Catalogues::Catalogues(QWidget *parent)
    : CatalogueSwitcher(parent)
{
    setCatalogues({
        tr("Wymagane poziomy odzysku i recyklingu"),
        tr("Stawki opłaty produktowej"),
    });
}

QWidget *Catalogues::createEditor(int index) const
{
    switch (index) {
    case 0:
        return new PackagingNeededLevels(nullptr);
    case 1:
        return new PackagingProductionPrices(nullptr);
    default:
        return nullptr;
    }
}
