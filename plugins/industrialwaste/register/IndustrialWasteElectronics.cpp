/*
 * Gives ProcessingWastes the used-equipment table, the column by which managements refer to its
 * rows, and a title.
 */
#include "IndustrialWasteElectronics.h"

IndustrialWasteElectronics::IndustrialWasteElectronics(QWidget *parent)
    : ProcessingWastes(QStringLiteral("industrial_waste_electronics"),
                       QStringLiteral("industrialWasteElectronic_id"),
                       tr("Wytwarzanie odpadów w wyniku przetwarzania zużytego sprzętu"), parent)
{
}
