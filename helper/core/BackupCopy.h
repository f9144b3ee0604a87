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
    // A copy of the file for the reason: one already in "backup" with the
    // same size and checksum when there is one (a repeated attempt of the
    // same work on an unchanged file), otherwise a new one as make() takes
    // it. Returns its path, or an empty text when no copy could be made.
    static QString ensure(const QString &source, const QString &reason);
    // The most recently written file in "backup", or an empty text when the
    // folder holds none.
    static QString newest();
};
