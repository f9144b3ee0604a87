/*
 * Empties and prepares the data directory first, then clears the settings and user before the
 * session is initialised again.
 */
#include "Installation.h"

#include "DataDirectory.h"
#include "Session.h"
#include "Settings.h"

#include <QDir>

bool Installation::reset(const QString &dataPath)
{
    QDir(dataPath).removeRecursively();
    if (!DataDirectory::prepare(dataPath))
        return false;
    Settings().remove(QString());
    Session::instance().setUser(QString());
    Session::instance().init();
    return true;
}
