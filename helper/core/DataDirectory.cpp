#include "DataDirectory.h"

#include "Logging.h"
#include "SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// Why a directory could not be created: the nearest part of the path that
// exists is a file, or the directory could not be made below it.
QString creationProblem(const QString &path)
{
    QFileInfo existing(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    while (!existing.exists() && !existing.isRoot())
        existing = QFileInfo(existing.absolutePath());
    const QString shown = QDir::toNativeSeparators(existing.absoluteFilePath());
    if (existing.exists() && !existing.isDir())
        return QStringLiteral("„%1” nie jest katalogiem").arg(shown);
    return QStringLiteral("nie można utworzyć katalogu w „%1”").arg(shown);
}

// Makes the folder below the directory when missing and checks that a file
// can be written in it; returns why not, or an empty text.
QString folderProblem(const QDir &directory, const QString &folder)
{
    const QFileInfo info(directory.filePath(folder));
    if (info.exists() && !info.isDir())
        return QStringLiteral("„%1” nie jest folderem").arg(folder);
    if (!info.exists() && !directory.mkdir(folder))
        return QStringLiteral("nie można utworzyć folderu „%1”").arg(folder);
    QTemporaryFile probe(info.absoluteFilePath() + QStringLiteral("/probe_XXXXXX"));
    if (!probe.open())
        return QStringLiteral("nie można zapisywać plików w folderze „%1” (%2)")
                .arg(folder, SystemError::of(probe).polish());
    return QString();
}

} // namespace

QString DataDirectory::path()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!location.isEmpty())
        return location;
    return QDir::homePath() + QStringLiteral("/.") + QCoreApplication::applicationName();
}

bool DataDirectory::prepare(const QString &path, QString *problem)
{
    // Everything is checked through absolute paths before the directory
    // becomes current: a directory that does not work leaves no trace in
    // whatever directory the program was started from.
    const QFileInfo info(path);
    QString why;
    if (path.isEmpty())
        why = QStringLiteral("nie podano ścieżki");
    else if (info.exists() && !info.isDir())
        why = QStringLiteral("to nie jest katalog");
    else if (!info.exists() && !QDir().mkpath(info.absoluteFilePath()))
        why = creationProblem(path);
    const QDir directory(info.absoluteFilePath());
    for (const char *folder : {"databases", "backup"}) {
        if (why.isEmpty())
            why = folderProblem(directory, QLatin1String(folder));
    }
    if (why.isEmpty() && !QDir::setCurrent(directory.path()))
        why = QStringLiteral("nie można przejść do katalogu");
    if (why.isEmpty())
        return true;
    qCDebug(lcHelper).noquote() << "dlaczego?" << path << why;
    if (problem)
        *problem = why;
    return false;
}
