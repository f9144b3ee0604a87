#include "BackupCopy.h"

#include "Clock.h"
#include "FileCopy.h"
#include "Logging.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The SHA-1 of the file as FileCopy gives it; empty when it cannot be read.
QByteArray checksum(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result().toHex();
}

} // namespace

QString BackupCopy::nextPath(const QString &reason)
{
    const QString date = Clock::today().toString(QStringLiteral("yyyyMMdd"));
    for (int n = 1;; ++n) {
        const QString path = QStringLiteral("backup/%1_%2_%3.db").arg(reason, date).arg(n);
        if (!QFile::exists(path))
            return path;
    }
}

QString BackupCopy::make(const QString &source, const QString &reason)
{
    const QString target = nextPath(reason);
    // The copy is synced to the disk with the owner's permissions only; what
    // the disk gives back must be the bytes read from the source.
    const FileCopy::Result copy = FileCopy::copy(source, target);
    if (!copy.written) {
        qCDebug(lcHelper) << "backup copy failed" << source << target;
        return QString();
    }
    if (checksum(target) != copy.checksum) {
        qCDebug(lcHelper) << "backup copy incomplete" << target;
        QFile::remove(target);
        return QString();
    }
    return target;
}

QString BackupCopy::ensure(const QString &source, const QString &reason)
{
    const QFileInfo original(source);
    const QFileInfoList copies = QDir(QStringLiteral("backup"))
            .entryInfoList({reason + QStringLiteral("_*.db")}, QDir::Files, QDir::Name);
    QByteArray expected;
    for (const QFileInfo &copy : copies) {
        if (copy.size() != original.size())
            continue;
        if (expected.isEmpty())
            expected = checksum(source);
        if (!expected.isEmpty() && checksum(copy.filePath()) == expected) {
            const QString path = QStringLiteral("backup/") + copy.fileName();
            qCDebug(lcHelper) << "backup copy kept" << source << path;
            return path;
        }
    }
    return make(source, reason);
}

QString BackupCopy::newest()
{
    const QFileInfoList copies =
            QDir(QStringLiteral("backup")).entryInfoList(QDir::Files, QDir::Time);
    return copies.isEmpty() ? QString() : QStringLiteral("backup/") + copies.first().fileName();
}
