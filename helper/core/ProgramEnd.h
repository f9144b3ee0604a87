#pragma once

#include "helper_global.h"

#include <QString>

class QWidget;

// How a program's run ends when it is not the user's choice. Both programs
// set it up at their start: a file-size limit fails the write that meets it
// (the system's signal for it ignored) so that the program tells it as any
// failed write; a crash (a signal that ends the process: SIGSEGV, SIGBUS,
// SIGILL, SIGFPE, SIGABRT) writes the signal and a backtrace to the
// program's log in the data directory before the process ends as it would
// have, and so does a fatal message of Qt. The next start of the program
// finds the log and tells the user, naming the file.
class HELPER_EXPORT ProgramEnd
{
public:
    // Makes a write past the file-size limit fail (EFBIG) where it would end
    // the process. The first thing either program does.
    static void ignoreFileSizeSignal();
    // Writes every crash of this process, and Qt's fatal messages, to the
    // log of the program of that name ("vestrano", "backup") in the data
    // directory (absolute). Whatever handled the signal before goes on
    // after the log is written.
    static void install(const QString &dataDirectory, const QString &program);
    // The log a crash of the program writes in the data directory.
    static QString logPath(const QString &dataDirectory, const QString &program);
    // Where the program's last run ended in a crash: keeps its log under a
    // name of its own (the time of the crash) and tells the user through
    // Message, naming that file; false where the last run ended as the user
    // chose.
    static bool tellLastEnd(QWidget *parent, const QString &dataDirectory, const QString &program);
};
