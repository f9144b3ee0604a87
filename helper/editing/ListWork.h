#pragma once

#include "helper_global.h"

#include <functional>

class QObject;
class QSqlDriver;
class QWidget;

// A statement of a record editor's list (a sort, a search, the list's end)
// run beside the window: the work reads through the default connection on
// a thread of its own, and the window's thread takes no part in it. Work
// that ends within a moment is simply awaited; longer work lets the
// window's events through meanwhile and shows "Wczytywanie listy…" with
// "Anuluj" once it has taken WorkProgress::Delay. "Anuluj" stops the
// statement running (SQLite asks every few thousand steps).
//
// While the work runs, the connection is the work's: the window's thread
// reads nothing through it, and the user's input reaches only the progress.
// What would read through it meanwhile (a list's batch a view asks for, a
// list read anew by a queued call) asks holds() and runs afterwards().
class HELPER_EXPORT ListWork
{
public:
    // Runs the work; false when the user cancelled it (its statement was
    // interrupted). Without a default connection of the window's thread the
    // work runs here.
    static bool run(QWidget *window, const std::function<void()> &work);

    // True while a work holds the connection of the driver on its thread
    // and the window's thread lets its events through: nothing may read
    // through that connection on the asking thread until the work ends
    // (afterwards()). False on the work's own thread, and once the
    // connection is back on the asking thread.
    static bool holds(const QSqlDriver *driver);
    // Runs the function, queued to the context, once the works running now
    // have ended.
    static void afterwards(QObject *context, const std::function<void()> &function);

    // How long the window's thread waits for the work before it lets its
    // events through, in milliseconds.
    static constexpr int Await = 60;
};
