/*
 * Resolves paths against the application's folder; with VESTRANO_TEST_SEAMS defined, a non-empty
 * override held in a function-local static is used first.
 */
#include "ProgramDirectory.h"

#include <QCoreApplication>

#ifdef VESTRANO_TEST_SEAMS
namespace {

QString &overridden()
{
    static QString path;
    return path;
}

} // namespace
#endif

QString ProgramDirectory::path()
{
#ifdef VESTRANO_TEST_SEAMS
    if (!overridden().isEmpty())
        return overridden();
#endif
    // Qt needs the application object to exist by now.
    return QCoreApplication::applicationDirPath();
}

QString ProgramDirectory::filePath(const QString &fileName)
{
    return path() + QLatin1Char('/') + fileName;
}

#ifdef VESTRANO_TEST_SEAMS
void ProgramDirectory::setPath(const QString &path)
{
    overridden() = path;
}
#endif
