/*
 * Links a limit to wastes, listed by the helper column of the wastes table; no type splits the
 * rows.
 */
#include "LimitWastes.h"
#include "ui_LimitWastes.h"

LimitWastes::LimitWastes(QWidget *parent)
    : LimitLinks({ QStringLiteral("limit_wastes"), QStringLiteral("waste_id"), tr("Odpad"),
                   QStringLiteral("wastes"), QStringLiteral("helper") },
                 [](QWidget *form) { Ui::LimitWastes().setupUi(form); }, -1, parent)
{
}
