#pragma once

#include "helper_global.h"

#include <QString>

// The permissions of a file the programs write for the user (an exported
// document, a backup archive) under a passing name beside its destination and
// rename over it once whole: the file takes the permissions of the file it
// replaces, or, where there is none, those a new file gets (read and write
// for all, less the process's umask), never the owner's alone that a
// temporary file is made with.
class HELPER_EXPORT FilePermissions
{
public:
    // Gives the passing file the permissions the file at the destination is
    // to keep. False (and the passing file as it was) when they cannot be set.
    static bool giveTo(const QString &passing, const QString &destination);
    // The permission bits of a new file of this process (0666 less the umask).
    static int newFileMode();
};
