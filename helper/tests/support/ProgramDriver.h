#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;

// What a user does in one of the built programs, from inside it: a library
// loaded into the program (LD_PRELOAD) makes one at the program's start, and
// it touches nothing else of the process (no signal, no seam of the
// program's). Every few milliseconds it answers the window in front: a
// message box has its text printed on the standard output ("message: " and
// the text on one line) and is closed with its default button; a file
// dialog is given the file named by VESTRANO_DRIVER_FILE; any other dialog
// is confirmed with "OK". Once the program's main window shows, the
// library's action is done with it (its message boxes answered all the
// while), "done" is printed and the program's windows are closed, as a user
// ends it.
class ProgramDriver : public QObject
{
public:
    using Action = std::function<void(QWidget *mainWindow)>;

    explicit ProgramDriver(const Action &action);

    // A line on the standard output, at once.
    static void print(const QString &line);
    // The file the user chooses (VESTRANO_DRIVER_FILE).
    static QString file();

private:
    void look();

    Action m_action;
    QTimer m_timer;
    bool m_acting = false;
};
