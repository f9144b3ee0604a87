#pragma once

class Settings;

// The start-up of the main program: one pass builds the application, checks
// for a running instance, prepares the data directory, lets the user be
// chosen and runs the main window. A pass whose event loop ends with
// RestartExitCode is followed by a new one in the same process.
class Startup
{
public:
    // The event-loop exit code that makes the start-up run again.
    static constexpr int RestartExitCode = 1000;

    // Runs passes until one ends with a code other than RestartExitCode;
    // returns that code.
    static int run(int &argc, char **argv);

    // One pass of the start-up; returns its exit code.
    static int runPass(int &argc, char **argv);

    // Runs the first-run wizard when no program user exists, then the user
    // chooser. False when either is cancelled; a cancelled wizard leaves an
    // empty settings store on disk.
    static bool chooseUser(Settings &settings);
};
