#pragma once

#include "helper_global.h"

#include <QString>

class QWidget;

// What the start of the main program and of the backup program do before
// anything opens a database: an import that a stop of the process cut short
// is finished or undone, as its record says, and the staging folders (those
// the import marked as its own, and empty ones of a staging name, which a
// stop before the mark leaves) and the journal's temporary files that imports
// left are removed. The caller holds the data directory's lock
// (InstanceLock), so no import is running meanwhile.
//
// An import's record is the journal in the data directory and its copy in
// the staging folder, both naming that folder and the import's identifier,
// which the folder's mark holds too. The journal governs where it names the
// staging folder that is there with its identifier; where it does not (it is
// missing, cannot be read, or is another import's), the copy in the one
// staging folder whose record it is governs. A staging folder whose copy
// tells of files moved is never removed unless its import is carried to an
// end; when the records leave it open which import governs, nothing changes,
// no database is opened and the user is told what lies where.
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
        // The journal is empty or cut short and no copy is left to go by:
        // what to do is told, nothing is guessed.
        Unreadable,
        // The records do not tell which import governs (a journal of another
        // import and no copy, copies of two imports, a copy that cannot be
        // read): nothing changes, what lies where is told.
        Undecided,
    };

    // Finishes or undoes an interrupted import. detail, when given, is told
    // the path that stood in the way (Failed), the journal's path
    // (Unreadable), or what lies where, as lines for the user (Undecided).
    static Outcome recover(QString *detail = nullptr);
    // Recovers and tells the user once what was done. False when the
    // installation is still between two states: no database may be opened.
    static bool run(QWidget *parent = nullptr);
};
