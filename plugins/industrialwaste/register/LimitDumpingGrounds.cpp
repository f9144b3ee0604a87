/*
 * Lists the landfills linked to a limit by name; table, column and form go to LimitLinks, which
 * does the editing.
 */
#include "LimitDumpingGrounds.h"
#include "ui_LimitDumpingGrounds.h"

LimitDumpingGrounds::LimitDumpingGrounds(QWidget *parent)
    : LimitLinks({ QStringLiteral("limit_dumping_grounds"), QStringLiteral("dumpingGround_id"), tr("Nazwa"),
                   QStringLiteral("dumping_grounds"), QStringLiteral("name") },
                 [](QWidget *form) { Ui::LimitDumpingGrounds().setupUi(form); }, -1, parent)
{
}
