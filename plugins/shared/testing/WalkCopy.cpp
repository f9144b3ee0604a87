/*
 * Points a program user at a private copy of a shared, prefilled database, which is built on first
 * need and then reused from disk.
 */
#include "WalkCopy.h"

#include "FullFixture.h"
#include "ModuleDatabase.h"

#include <QFile>
#include <QSqlQuery>

WalkCopy::WalkCopy(const QString &path, const QString &module)
    : m_user(QStringLiteral("user_1"))
{
    const QString walked = pageWalkDatabase();
    // QFile::copy does not overwrite, so a file left from an earlier run would make it fail.
    QFile::remove(path);
    m_made = !walked.isEmpty() && QFile::copy(walked, path);
    m_user.setModule(module);
    // Read before setDatabase replaces it, for the destructor to put back.
    m_own = m_user.database();
    m_user.setDatabase(path);
}

WalkCopy::~WalkCopy()
{
    m_user.setDatabase(m_own);
}

QString WalkCopy::pageWalkDatabase()
{
    const QString path = QStringLiteral("databases/pagewalk.db");
    if (QFile::exists(path))
        return path;
    {
        ModuleDatabase database;
        // A throw-away copy: no disk sync for each of its rows.
        QSqlQuery unsynced;
        if (!database.isOpen() || !unsynced.exec(QStringLiteral("PRAGMA synchronous=OFF"))
            || !FullFixture::fill() || !QFile::copy(database.path(), path))
            return QString();
    }
    if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return QString();
    return path;
}
