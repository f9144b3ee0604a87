#pragma once

#include "helper_global.h"

#include <atomic>
#include <functional>
#include <memory>

class QObject;
class QSqlDriver;
class QThread;
struct sqlite3;

// The default database connection lent by the window's thread to a thread
// of work (a document being made, a list being read), which reads through
// it while the window goes on. One loan at a time: the connection is the
// borrower's until it gives it back, and the window's thread reads nothing
// through it meanwhile.
//
// On the borrowing thread, begin() makes the loan's stop flag stop the
// statement running (SQLite asks every StepsBetweenChecks steps) and
// giveBack() hands the connection back. On the window's thread, what would
// read through the connection meanwhile asks holds() and runs afterwards(),
// in the order asked; what must have it now waits for it (await()), the
// window's events going on and the user's input held until it is back.
class HELPER_EXPORT ConnectionLoan
{
public:
    // SQLite asks whether to go on after this many steps of a statement.
    static constexpr int StepsBetweenChecks = 4000;
    // How often the window's thread looks at a work it follows, in milliseconds.
    static constexpr int FollowInterval = 20;

    // No loan.
    ConnectionLoan() = default;

    // Lends the default connection of the calling thread to the thread (not
    // necessarily started); first waits for a loan running now (await()).
    // Its statements stop once the flag is set (after begin()). What is
    // given runs on the lending thread once the connection is back, before
    // what waited for it. No loan (isValid() false) where the calling thread
    // has no default connection.
    static ConnectionLoan lend(QThread *thread, std::atomic<bool> *stop,
                               const std::function<void()> &returned = {});

    bool isValid() const { return bool(m_state); }
    // SQLite's handle of the lent connection; null for none.
    sqlite3 *handle() const;

    // On the borrowing thread: the loan's flag stops its statements from now.
    void begin() const;
    // On the borrowing thread: hands the connection back to the lending
    // thread (once; nothing for no loan).
    void giveBack() const;
    // The connection is back (or was never lent).
    bool isBack() const;

    // On a borrowing thread: the flag of the loan it works under is set.
    static bool stopped();

    // True while a loan holds the driver's connection away from the asking
    // thread: nothing may read through it there until afterwards(). False
    // on the borrowing thread itself.
    static bool holds(const QSqlDriver *driver);
    // Runs the function on the lending thread once no loan holds the
    // connection, after what was asked before it; not once the context is
    // gone. A function that takes a loan makes the rest wait for its end.
    static void afterwards(QObject *context, const std::function<void()> &function);
    // True when a loan taken now would begin at once: none runs, nothing
    // waits for the connection.
    static bool isFree();
    // Waits until no loan holds the connection: the window's events go on
    // (a paint, a timer), the user's input waits in its queue. No sleep of
    // the window's thread.
    static void await();

    // What the lending and the borrowing thread share of a loan.
    struct State;

private:
    explicit ConnectionLoan(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    // The connection is back: what the loan gives runs, then what waited.
    static void returned();
    // Runs what waited for the connection, in order, while it is free.
    static void serveWaiting();

    std::shared_ptr<State> m_state;
};
