#pragma once

#include "helper_global.h"

#include <atomic>
#include <functional>
#include <memory>

class QSqlDriver;
class QThread;
struct sqlite3;

// One loan of the default database connection, as its borrower holds it:
// what a thread of work (a document being made, a list being read) does
// with the connection the window's thread lent it (ConnectionRunner::lend).
// Its own functions are the borrower's, and assert that they run on the
// thread the connection was lent to; isBack() may be asked anywhere.
class HELPER_EXPORT ConnectionLoan
{
public:
    // No loan.
    ConnectionLoan() = default;

    bool isValid() const { return bool(m_state); }
    // SQLite's handle of the lent connection; null for none.
    sqlite3 *handle() const;

    // The loan's flag stops its statements from now (SQLite asks every
    // ConnectionRunner::StepsBetweenChecks steps).
    void begin() const;
    // Hands the connection back to the window's thread (once; nothing for
    // no loan).
    void giveBack() const;
    // The connection is back (or was never lent).
    bool isBack() const;

    // What the window's thread and the borrowing thread share of a loan:
    // set by ConnectionRunner::lend before the borrower starts.
    struct State
    {
        QSqlDriver *driver = nullptr;
        sqlite3 *handle = nullptr;
        // The window's thread, which lent it, and the borrower.
        QThread *home = nullptr;
        QThread *borrower = nullptr;
        std::atomic<bool> *stop = nullptr;
        std::function<void()> returned;
        std::atomic<bool> begun{false};
        std::atomic<bool> back{false};
    };

private:
    friend class ConnectionRunner;
    explicit ConnectionLoan(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    std::shared_ptr<State> m_state;
};
