#pragma once

#include "InstanceLock.h"

#include <QStringList>

class Settings;
class QWidget;

// The start-up of the main program: one pass builds the application, checks
// for a running instance, prepares the data directory, lets the user be
// chosen and runs the main window. A pass whose event loop ends with
// RestartExitCode is followed by a new one in the same process.
class Startup
{
public:
    // The event-loop exit code that makes the start-up run again.
    static constexpr int RestartExitCode = 1000;
    // The exit code when the data directory cannot be used.
    static constexpr int NoDataDirectoryExitCode = 1;

    // Runs passes until one ends with a code other than RestartExitCode;
    // returns that code.
    static int run(int &argc, char **argv);

    // One pass of the start-up; returns its exit code. The pass holds the
    // data directory's lock (InstanceLock) from its start to its end.
    static int runPass(int &argc, char **argv);

    // Takes the data directory's lock for the pass. False when another
    // program holds it: the user is told that the program runs already, or
    // that the backup program imports into the directory.
    static bool lockDataDirectory(InstanceLock &lock);

    // The part of a pass that follows the application's set-up: prepares the
    // data directory (telling the user and returning NoDataDirectoryExitCode
    // when it cannot be used, with nothing written anywhere), lets the user
    // be chosen until a chosen user's database opens, then shows the main
    // window and runs the event loop. Returns the exit code of the pass: 0
    // when the choice of user is cancelled.
    static int runSession();

    // Runs the first-run wizard when no program user exists, otherwise
    // offers to look for the databases of users whose files are missing;
    // then the user chooser. False when either is cancelled; a cancelled
    // wizard leaves the settings store as it was.
    static bool chooseUser(Settings &settings);

    // The keys of the users whose database file is neither where their
    // settings name it nor beside the program.
    static QStringList usersWithoutDatabase();
    // Tells the user which users' databases are missing (the data folder
    // moved, a drive disconnected) and, when asked to, lets each file be
    // pointed at; nothing is written for a file not chosen.
    static void lookForMissingDatabases(QWidget *parent);
};
