#pragma once

#include "ConnectionHook.h"

#include <QtGlobal>

#include <atomic>
#include <memory>

// The steps of SQLite's virtual machine on the default connection while
// the counter lives, over every statement run meanwhile: what a statement
// reads, counted the same on every machine. A count that grows with the
// records names a statement that reads them all.
class StatementSteps
{
public:
    StatementSteps();
    StatementSteps(const StatementSteps &) = delete;
    StatementSteps &operator=(const StatementSteps &) = delete;

    // -1 without an SQLite connection.
    qint64 count() const { return m_hook.isOn() ? m_steps->load() : -1; }

private:
    static int stepped(void *counter);

    // Counted on whichever thread steps, shared with the handler
    // (ConnectionHook).
    std::shared_ptr<std::atomic<qint64>> m_steps;
    ConnectionHook m_hook;
};
