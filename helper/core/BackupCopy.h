#pragma once

#include "helper_global.h"

#include <QString>

// Copies of a user's database taken before it is upgraded or removed, in the
// folder "backup": "backup/<reason>_<yyyyMMdd>_<N>.db" with the first free
// number counting from 1.
class HELPER_EXPORT BackupCopy
{
public:
    // The first free copy path for the reason on today's date.
    static QString nextPath(const QString &reason);
    // Copies the file and checks that the copy is complete. Returns the copy's
    // path, or an empty text (with no partial copy left behind) on failure.
    static QString make(const QString &source, const QString &reason);
};
