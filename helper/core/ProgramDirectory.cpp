#include "ProgramDirectory.h"

#include <QCoreApplication>

namespace {

QString &overridden()
{
    static QString path;
    return path;
}

} // namespace

QString ProgramDirectory::path()
{
    if (!overridden().isEmpty())
        return overridden();
    return QCoreApplication::applicationDirPath();
}

QString ProgramDirectory::filePath(const QString &fileName)
{
    return path() + QLatin1Char('/') + fileName;
}

void ProgramDirectory::setPath(const QString &path)
{
    overridden() = path;
}
