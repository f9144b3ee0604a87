#pragma once

#include <QString>

class QSqlDatabase;
class QWidget;

// The current user's database as the default connection of the process: the
// file that the user's settings name, copied from beside the program when
// only that copy exists, recognised as a user database of this program,
// checked for damage and brought up to the current schema version. Every
// problem is told to the user in one message box; a file that is refused is
// left as it was and no connection stays open on it.
class UserDatabase
{
public:
    // Opens the current user's database. False when it is not to be worked
    // on: missing, unreadable, not a user database of this program, damaged
    // with the user choosing not to go on, or not brought up to the current
    // version. When no upgrade is due the damage check runs beside the
    // window and reports to it once the event loop runs; choosing not to go
    // on then ends the event loop with Startup::RestartExitCode.
    static bool open(QWidget *window);

    // Why the open connection is not a user database of this program (it
    // holds the program's main tables and, in table `details`, a version;
    // a file from before `details` has none), in words for the user; an
    // empty text when it is one. Only reads.
    static QString recognise(const QSqlDatabase &database);

    // Tells the user that the file is damaged and asks whether to go on
    // with it anyway; true when the user goes on and a copy of the file as
    // it is has been written to "backup" (the user is told where). Without
    // the copy the file is not worked on.
    static bool goOnWithDamage(QWidget *parent, const QString &path, const QString &problems);
};
