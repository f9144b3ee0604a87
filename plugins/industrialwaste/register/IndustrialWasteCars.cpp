/*
 * Binds the shared ProcessingWastes page to the vehicle table, its key column and title.
 */
#include "IndustrialWasteCars.h"

IndustrialWasteCars::IndustrialWasteCars(QWidget *parent)
    : ProcessingWastes(QStringLiteral("industrial_waste_cars"), QStringLiteral("industrialWasteCar_id"),
                       tr("Wytwarzanie odpadów w wyniku demontażu pojazdów"), parent)
{
}
