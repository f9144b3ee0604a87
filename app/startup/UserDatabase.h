#pragma once

#include <QString>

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
    // version. A file that another program holds past the busy timeout is
    // told as such, never as damaged, and opened again while the user
    // chooses to try again. When no upgrade is due the damage check runs
    // beside the window and reports to it once the event loop runs; choosing
    // not to go on then ends the event loop with Startup::RestartExitCode.
    static bool open(QWidget *window);

    // Tells the user that the file is damaged and asks whether to go on
    // with it anyway; true when the user goes on and a copy of the file as
    // it is has been written to "backup" (the user is told where). Without
    // the copy the file is not worked on.
    static bool goOnWithDamage(QWidget *parent, const QString &path, const QString &problems);

private:
    // How one attempt at opening ended: opened, refused (told), or not read
    // at all because another program holds the file (not told yet).
    enum class Opening { Opened, Refused, Held };
    static Opening openOnce(QWidget *window);
};
