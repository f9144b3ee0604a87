#include "Installation.h"

#include "DataDirectory.h"
#include "Settings.h"
#include "Singleton.h"

#include <QDir>

bool Installation::reset(const QString &dataPath)
{
    QDir(dataPath).removeRecursively();
    if (!DataDirectory::prepare(dataPath))
        return false;
    Settings().remove(QString());
    Singleton::instance()->setUser(QString());
    Singleton::instance()->init();
    return true;
}
