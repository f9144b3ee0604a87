#pragma once

#include "helper_global.h"

#include <QString>

class QWidget;

// What the start of the main program and of the backup program do before
// anything opens a database: an import that a stop of the process cut short
// (its journal lies in the data directory) is finished or undone, as its
// journal says, and the staging folders (those the import marked as its own,
// and empty ones of a staging name, which a stop before the mark leaves) and
// the journal's temporary files that imports left are removed. A journal
// that cannot be read is replaced by its copy in the staging folder; with
// none, the start is refused and the user told what to do. The caller holds the data directory's lock
// (InstanceLock), so no import is running meanwhile.
class HELPER_EXPORT ImportRecovery
{
public:
    enum class Outcome {
        // No import was cut short.
        Nothing,
        // The import was finished: the archive's users and databases are in place.
        Finished,
        // The import was undone: the former users and databases are in place.
        RolledBack,
        // Neither could be done; the journal stays for the next start.
        Failed,
        // The journal is empty or cut short and has no copy to go by: what
        // to do is told, nothing is guessed.
        Unreadable,
    };

    // Finishes or undoes an interrupted import; failure, when given, is told
    // the path that stood in the way.
    static Outcome recover(QString *failure = nullptr);
    // Recovers and tells the user once what was done. False when the
    // installation is still between two states: no database may be opened.
    static bool run(QWidget *parent = nullptr);
};
