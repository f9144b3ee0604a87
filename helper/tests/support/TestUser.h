#pragma once

#include "Installation.h"
#include "Session.h"
#include "Settings.h"
#include "TestDatabase.h"
#include "UserSettings.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

// A fresh data directory with one current program user, user_1, whose
// settings point at "databases/user_1.db"; the file itself is up to the test.
inline void prepareUser(const QString &dataDirectory)
{
    Installation::reset(dataDirectory);
    const UserSettings user(QStringLiteral("user_1"));
    user.setName(QStringLiteral("Administrator"));
    user.setDatabase(QStringLiteral("databases/user_1.db"));
    Session::instance().setUser(QStringLiteral("user_1"));
    Session::instance().init();
}

// Copies the built plug-ins into the folder "plugins" of the program folder
// under the given names, in order; false when one could not be copied.
inline bool installPlugins(const QString &programDirectory, const QStringList &built,
                           const QStringList &names)
{
    QDir program(programDirectory);
    if (!program.mkpath(QStringLiteral("plugins")))
        return false;
    for (int i = 0; i < built.size() && i < names.size(); ++i) {
        if (!QFile::copy(built.at(i), program.filePath(QStringLiteral("plugins/") + names.at(i))))
            return false;
    }
    return true;
}

// Writes a copy of the template database with one marker row at the path;
// false when it could not.
inline bool makeDatabase(const QString &path)
{
    if (!QFile::copy(Session::templateDatabase(), path)
            || !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    const QStringList marker{
            QStringLiteral("CREATE TABLE marker (id INTEGER PRIMARY KEY, name TEXT)"),
            QStringLiteral("INSERT INTO marker (name) VALUES ('ten plik')"),
            QStringLiteral("SELECT COUNT(*) FROM marker")};
    return TestDatabase::onFile(path, marker).toInt() == 1;
}
