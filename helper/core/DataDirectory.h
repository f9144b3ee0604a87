#pragma once

#include "helper_global.h"

#include <QString>

// The directory of all user data of the installation: the platform's
// per-user data location for the application, holding the folders
// "databases" and "backup". The start-up makes it the current directory, so
// every relative path of the system resolves against it.
class HELPER_EXPORT DataDirectory
{
public:
    // The platform's data location for the organisation and application
    // names, or the home directory followed by "/." and the application name.
    static QString path();
    // Creates the directory and its folders when missing, checks that files
    // can be written in both folders and only then makes it current. False
    // when any of it fails: the current directory is left as it was, nothing
    // is created outside the path, and `problem` (when given) says why, in
    // words for the user.
    static bool prepare(const QString &path = DataDirectory::path(), QString *problem = nullptr);
};
