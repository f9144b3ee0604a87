/*
 * Links a limit to places, listed by their address instead of a name; no type splits the rows.
 */
#include "LimitPlaces.h"
#include "ui_LimitPlaces.h"

LimitPlaces::LimitPlaces(QWidget *parent)
    : LimitLinks({ QStringLiteral("limit_places"), QStringLiteral("place_id"), tr("Miejsce"),
                   QStringLiteral("places"), QStringLiteral("address") },
                 [](QWidget *form) { Ui::LimitPlaces().setupUi(form); }, -1, parent)
{
}
