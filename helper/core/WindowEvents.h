#pragma once

#include "helper_global.h"

#include <functional>

class QEvent;
class QObject;
class QThread;
class QWidget;

// The one place where the program's own code runs the window's events in
// the middle of its work: a document made beside the window, a list's
// reading or a loan of the connection waited for, pages printed one by one,
// a backup written. Paints, timers and what other threads hand over go on;
// the user's input waits in the window system's queue and reaches the
// window from the main event loop, where nothing of the program is half
// done, so that a click never deletes a page whose functions still run.
//
// Only while a modal dialog of that very work shows, as the modal window on
// top, does the input go through: the dialog takes it ("Anuluj" of the
// progress), and Qt drops what is aimed at the windows it blocks, a click,
// a key, a shortcut and a close alike.
//
// The user's input that would read through the database connection while
// a thread of work has borrowed it (ConnectionRunner::holdInput) is kept
// here, in the order it came, and delivered to its targets once the
// connection is back, from the main loop; a click through its window, as
// the window system's (to a menu opened by the click before it); what is
// aimed at a window a modal one blocks by then, or at what went meanwhile,
// goes nowhere.
//
// Nothing else in the program runs a nested event loop: no processEvents, no
// QEventLoop of its own. A dialog's exec() is Qt's modal loop, which gives
// the input to that dialog alone.
class HELPER_EXPORT WindowEvents
{
public:
    enum Wait {
        // Runs the events waiting now and returns.
        NoWait,
        // Waits for an event first where none waits (a thread's hand-over,
        // a timer), then runs them.
        WaitForMore
    };

    // The window's thread, whose events these are: the application's (the
    // calling thread where there is no application).
    static QThread *thread();

    // Runs the window's events, the user's input held for the main loop.
    static void run(Wait wait = NoWait);
    // The same, the user's input going to the dialog while it is the modal
    // window on top (takesInput).
    static void runBeside(const QWidget *dialog, Wait wait = NoWait);
    // Runs the window's events, waiting for more, until done() holds. It is
    // asked after each run and before the thread would sleep: an event run
    // may fulfil it (a thread's hand-over) with no further event to wake
    // the thread, where an event dispatcher sleeps after running the events
    // that were waiting (Qt's own, unlike GLib's).
    static void runUntil(const std::function<bool()> &done);
    // True while the dialog shows as the modal window on top, so that Qt
    // hands the user's input to it alone.
    static bool takesInput(const QWidget *dialog);
    // How deep the program's own runs of the events are nested now (0 in
    // the main loop).
    static int depth();

    // Keeps a copy of the input for its target while stillHeld() is true;
    // input that comes while some is kept is kept behind it.
    static void hold(QObject *target, const QEvent *event, const std::function<bool()> &stillHeld);
    // True while input is kept.
    static bool isHolding();
    // True while input kept is being delivered: what it brings passes.
    static bool isDelivering();
    // Delivers what is kept, in order, while nothing holds it any more; in a
    // nested run of the events, once it has returned to the main loop.
    static void deliverHeld();
};
