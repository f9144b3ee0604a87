#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

// Reading and writing whole files in tests, and the folders around them.
class TestFiles
{
public:
    // The file's bytes, or nothing when it cannot be read.
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Replaces the file's bytes; false when it cannot be written.
    static bool write(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    }

    // Every file and folder below the path, hidden ones too, as its relative
    // path and size, sorted: two listings differ when anything was made,
    // removed or resized.
    static QStringList tree(const QString &path)
    {
        QStringList entries;
        QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString entry = it.next();
            entries.append(QDir(path).relativeFilePath(entry) + QLatin1Char(' ')
                           + QString::number(QFileInfo(entry).size()));
        }
        entries.sort();
        return entries;
    }

    // Makes the folder when missing and lets it be read and passed, by its
    // owner and others, but not written: no entry can be made in it (by a
    // user other than the superuser; see Unprivileged). False on failure.
    static bool lockFolder(const QString &path)
    {
        return QDir().mkpath(path)
                && QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                       | QFileDevice::ReadOther
                                                       | QFileDevice::ExeOther);
    }

    // Gives the owner of a locked folder its rights back, so that the test's
    // temporary folder can be removed.
    static void unlockFolder(const QString &path)
    {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                            | QFileDevice::ExeOwner);
    }
};
