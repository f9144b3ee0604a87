#pragma once

#include "helper_global.h"

#include <QString>

class QSqlError;

// The failures SQLite meets reading a database (a damaged file, a failing
// disk), as SQLite reports them to its own log, counted per thread. Work
// that reads through any connection and any statement can tell afterwards
// whether a read failed, however the statement's own failure was handled:
// "nothing found" and "could not be read" are told apart.
class HELPER_EXPORT DatabaseErrors
{
public:
    // Takes SQLite's log; must run before the process's first connection
    // opens. False when SQLite had started already (the counts stay 0).
    static bool install();
    // The read failures this thread has met since the log was taken.
    static quint64 count();
    // SQLite's text of this thread's last read failure.
    static QString lastText();

    // What a failed statement means to the user, in Polish, by SQLite's
    // result code: a full disk, a file that may not be written, a database
    // another program holds, a damaged file, a value the schema refuses.
    // SQLite's own (English) text belongs in the debug log, never here.
    static QString sentence(const QSqlError &error);
};
