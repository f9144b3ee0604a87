/*
 * Links a limit to waste holders; the caller's type decides which rows of the shared table
 * limit_owners appear.
 */
#include "LimitOwners.h"
#include "ui_LimitOwners.h"

LimitOwners::LimitOwners(int type, QWidget *parent)
    : LimitLinks({ QStringLiteral("limit_owners"), QStringLiteral("owner_id"), tr("Posiadacz"),
                   QStringLiteral("owners"), QStringLiteral("name") },
                 [](QWidget *form) { Ui::LimitOwners().setupUi(form); }, type, parent)
{
}
