#include "DataDirectory.h"

#include "Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString DataDirectory::path()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!location.isEmpty())
        return location;
    return QDir::homePath() + QStringLiteral("/.") + QCoreApplication::applicationName();
}

bool DataDirectory::prepare(const QString &path)
{
    if (!QFileInfo::exists(path))
        QDir().mkpath(path);
    const bool current = QDir::setCurrent(path);
    if (!current)
        qCDebug(lcHelper) << "dlaczego?";
    QDir here;
    if (!here.exists(QStringLiteral("databases")))
        here.mkdir(QStringLiteral("databases"));
    if (!here.exists(QStringLiteral("backup")))
        here.mkdir(QStringLiteral("backup"));
    return current;
}
