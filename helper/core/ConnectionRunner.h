#pragma once

#include "helper_global.h"

#include "ConnectionLoan.h"

#include <atomic>
#include <functional>

class QEvent;
class QObject;
class QSqlDriver;
class QThread;

// The owner of the default database connection while the window's thread
// lends it, and of the rule of who may use it when. The window's thread
// opens the connection and runs the editors' statements through it; a
// document being made (DocumentWork) and a list being read (ListWork)
// borrow it here, one loan at a time, on a thread of their own. While a
// loan runs:
//
// - the borrower alone reads through it (ConnectionLoan, its functions
//   asserted to run on the borrowing thread; Sql refuses a statement from
//   any other);
// - the window's thread goes on with its events, reads nothing through it:
//   what would read asks holds() and runs afterwards(), in the order asked,
//   and what must have it now waits for it (await()), the window's events
//   going on;
// - the user's input that would read waits in WindowEvents (holdInput) and
//   is delivered once the connection is back, before what waits in
//   afterwards().
//
// Every function but windowThread(), holds() and stopped() belongs to the
// window's thread and asserts it. helper/core/DESIGN.md has the rule as a
// table.
class HELPER_EXPORT ConnectionRunner
{
public:
    // SQLite asks whether to go on after this many steps of a statement.
    static constexpr int StepsBetweenChecks = 4000;
    // How often the window's thread looks at a work it follows, in milliseconds.
    static constexpr int FollowInterval = 20;

    // The thread that owns the connection and lends it: the application's.
    static QThread *windowThread();

    // Lends the default connection of the window's thread to the thread (not
    // necessarily started); first waits for a loan running now (await()).
    // Its statements stop once the flag is set (after begin()). What is
    // given runs on the window's thread once the connection is back, before
    // what waited for it. No loan (isValid() false) where the window's
    // thread has no default connection.
    static ConnectionLoan lend(QThread *thread, std::atomic<bool> *stop, const std::function<void()> &returned = {});

    // True while a loan holds the driver's connection away from the asking
    // thread: nothing may read through it there until afterwards(). False
    // on the borrowing thread itself. Any thread may ask.
    static bool holds(const QSqlDriver *driver);
    // On a borrowing thread: the flag of the loan it works under is set.
    static bool stopped();

    // Runs the function once no loan holds the connection, after what was
    // asked before it; not once the context is gone. A function that takes
    // a loan makes the rest wait for its end.
    static void afterwards(QObject *context, const std::function<void()> &function);
    // Runs the function now where no loan holds the driver's connection,
    // else once it is back (afterwards()): for what changes the connection
    // or finalises its statements without reading through it (a hook taken
    // off, a statement let go of), which a thread stepping on the
    // connection, opened without SQLite's mutex, must never meet. The
    // driver as kept from where the connection was at home: asked for while
    // it is lent, the window's thread gets none.
    static void whereFree(const QSqlDriver *driver, const std::function<void()> &function);
    // True when a loan taken now would begin at once: none runs, nothing
    // waits for the connection, no input is held for it.
    static bool isFree();
    // Waits until no loan holds the connection: the window's events go on
    // (a paint, a timer), the user's input waits in its queue. No sleep of
    // the window's thread. Never from an event filter: input that would
    // read is held instead (holdInput).
    static void await();

    // The user's input that would read through the connection while a loan
    // holds it: kept by WindowEvents and delivered once the connection is
    // back, in the order it came; input that comes while some is kept is
    // kept behind it.
    static void holdInput(QObject *target, const QEvent *event);

private:
    friend class ConnectionLoan;
    // The connection is back: what the loan gives runs, then the input held,
    // then what waited.
    static void returned();
    // Runs what waited for the connection, in order, while it is free.
    static void serveWaiting();
    // On the borrowing thread: the flag of the loan it works under from now
    // (null for none).
    static void startedHere(const std::atomic<bool> *stop);
};
