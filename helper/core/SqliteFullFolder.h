#pragma once

#include "helper_global.h"

#include <QString>

// Which folder a full disk stopped SQLite in: a file system layer over the
// system's default, under every connection opened once it is installed,
// notes on the thread whose write found no room the folder of the file it
// wrote: the database's own (its journal and log lie beside it), or the
// temporary folder where SQLite keeps the files of its large sorts and
// temporary tables, which may lie on another disk. DatabaseErrors names that
// folder with the failure it counts.
class HELPER_EXPORT SqliteFullFolder
{
public:
    // The folder of a write that found no room.
    struct Folder
    {
        QString path;
        // SQLite's temporary folder rather than a database's.
        bool temporary = false;
    };

    // Puts the layer under every connection opened from now on, as SQLite's
    // default; true when it is there (installed before, too).
    static bool install();
    // The folder the last write of this thread that found no room wrote
    // into; an empty path when none did since forget().
    static Folder last();
    // Forgets it.
    static void forget();
};
