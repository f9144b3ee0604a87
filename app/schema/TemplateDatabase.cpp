/*
 * Turns the path macro set by the build into a QString.
 */
#include "TemplateDatabase.h"

QString TemplateDatabase::builtFile()
{
    return QStringLiteral(VESTRANO_TEMPLATE_DATABASE_FILE);
}
