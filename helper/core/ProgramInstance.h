#pragma once

#include "helper_global.h"

#include <QString>

// The running main program as other processes see it: while it runs it holds
// a local server named after the program and the operating-system user. The
// backup program asks here before it replaces the databases.
class HELPER_EXPORT ProgramInstance
{
public:
    // The name of the main program's local server for the current
    // operating-system user.
    static QString key();
    // True when a process holds the named server; only connects, never
    // listens, so asking takes nothing from the holder.
    static bool isRunning(const QString &key = ProgramInstance::key());
};
