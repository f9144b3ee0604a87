/*
 * Links a limit to regions; the type passed in narrows the rows shown and is given to new ones.
 */
#include "LimitRegions.h"
#include "ui_LimitRegions.h"

LimitRegions::LimitRegions(int type, QWidget *parent)
    : LimitLinks({ QStringLiteral("limit_regions"), QStringLiteral("region_id"), tr("Region"),
                   QStringLiteral("regions"), QStringLiteral("name") },
                 [](QWidget *form) { Ui::LimitRegions().setupUi(form); }, type, parent)
{
}
